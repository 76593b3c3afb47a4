# The few kinds of target that this project has. A target takes the .cpp files of its folder and of
# the sub-folders that have no CMakeLists.txt of their own (or just its SOURCES, if given), and it
# sees only the headers of what it DEPENDS on.

set(POD_DISK ${CMAKE_BINARY_DIR}/disk)    # a new pod's hard disk: c/...
set(POD_DISCS ${CMAKE_BINARY_DIR}/discs)  # one folder a compact disc

set(POD_CONTENT_FROM "" CACHE PATH "Take the generated content from this other build")
if(POD_CONTENT_FROM)
  file(CREATE_LINK ${POD_CONTENT_FROM}/disk ${POD_DISK} SYMBOLIC)
  file(CREATE_LINK ${POD_CONTENT_FROM}/discs ${POD_DISCS} SYMBOLIC)
endif()

add_custom_target(installation)  # every program and all content, but no tests
add_custom_target(benchmarks)

# Adds every folder below the given ones that has a CMakeLists.txt.
function(pod_add_folders)
  foreach(root ${ARGN})
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/CMakeLists.txt)
    foreach(list ${lists})
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

macro(_pod_parse)
  cmake_parse_arguments(arg "" "INSTALL" "SOURCES;DEPENDS;CONTENT" ${ARGN})
  if(NOT arg_SOURCES)
    file(GLOB_RECURSE arg_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM nested CMakeLists.txt)
    foreach(list ${nested})
      cmake_path(GET list PARENT_PATH folder)
      list(FILTER arg_SOURCES EXCLUDE REGEX "^${folder}/")
    endforeach()
  endif()
endmacro()

# Shows this folder, and no other, under its path from src/ or from the root. A platform library
# shows its include/ folder instead.
function(_pod_show_headers target scope)
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_include_directories(${target} ${scope} include)
    return()
  endif()
  file(RELATIVE_PATH path ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^src/" "" path ${path})
  set(view ${CMAKE_BINARY_DIR}/include/${target})
  cmake_path(GET path PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${path} SYMBOLIC)
  target_include_directories(${target} ${scope} ${view})
endfunction()

function(_pod_executable name folder)
  add_executable(${name} ${arg_SOURCES})
  _pod_show_headers(${name} PRIVATE)
  target_link_libraries(${name} PRIVATE ${ARGN} ${arg_DEPENDS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${folder})
  if(arg_CONTENT)
    add_dependencies(${name} ${arg_CONTENT})
  endif()
  if(arg_INSTALL AND NOT POD_CONTENT_FROM)
    add_dependencies(installation ${name})
    cmake_path(GET arg_INSTALL PARENT_PATH directory)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${POD_DISK}/c/${directory}
      COMMAND ${CMAKE_STRIP} -o ${POD_DISK}/c/${arg_INSTALL} $<TARGET_FILE:${name}>)
  endif()
endfunction()

# pod_library(NAME [DEPENDS target...])
function(pod_library name)
  _pod_parse(${ARGN})
  if(arg_SOURCES)
    add_library(${name} STATIC ${arg_SOURCES})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  _pod_show_headers(${name} ${scope})
  target_link_libraries(${name} ${scope} ${arg_DEPENDS})
endfunction()

# pod_program(NAME [INSTALL VK7/VK7.exe] [CONTENT content...] [DEPENDS target...])
# A program that runs in the cabinet. It defines programMain; INSTALL is its place on drive c:.
function(pod_program name)
  _pod_parse(${ARGN})
  _pod_executable(${name} bin pc $<LINK_ONLY:cabinet_main>)
endfunction()

# pod_tool(NAME [INSTALL tools/run.exe] [DEPENDS target...])
# The same for a program that needs only the drives and the terminal.
function(pod_tool name)
  _pod_parse(${ARGN})
  _pod_executable(${name} bin pc $<LINK_ONLY:terminal_main>)
endfunction()

# pod_tests(NAME [CONTENT content or program...] [DEPENDS target...])
# Builds NAME_tests. CTest runs each test as a process of its own, under the label NAME.
function(pod_tests name)
  _pod_parse(${ARGN})
  _pod_executable(${name}_tests test-bin test_support GTest::gmock GTest::gtest_main)
  target_compile_options(${name}_tests PRIVATE -O0)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES LABELS ${name} TIMEOUT 900)
endfunction()

# pod_benchmark(NAME [CONTENT content or program...] [DEPENDS target...])
# Builds NAME_bench, which `./pod bench NAME` runs.
function(pod_benchmark name)
  _pod_parse(${ARGN})
  _pod_executable(${name}_bench bench-bin benchmark::benchmark)
  set_target_properties(${name}_bench PROPERTIES EXCLUDE_FROM_ALL ON)
  add_dependencies(benchmarks ${name}_bench)
endfunction()

# pod_content(NAME [DEPENDS target...])
# Builds the generator NAME_generator, and runs it whenever it or a file of its folder has changed,
# with three arguments: its source folder, drive c: of the new disk, and the folder of the discs.
function(pod_content name)
  if(POD_CONTENT_FROM)
    add_custom_target(${name})
    return()
  endif()
  _pod_parse(${ARGN})
  _pod_executable(${name}_generator generators)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS *)
  add_custom_command(OUTPUT ${name}.done
    COMMAND ${CMAKE_COMMAND} -E make_directory ${POD_DISK}/c ${POD_DISCS}
    COMMAND ${name}_generator ${CMAKE_CURRENT_SOURCE_DIR} ${POD_DISK}/c ${POD_DISCS}
    COMMAND ${CMAKE_COMMAND} -E touch ${name}.done
    DEPENDS ${name}_generator ${inputs}
    COMMENT "Making ${name}")
  add_custom_target(${name} ALL DEPENDS ${name}.done)
  add_dependencies(installation ${name})
endfunction()

# pod_files(NAME FOLDER DIRECTORY)
# Puts the hand-written files of FOLDER into DIRECTORY of drive c:, with DOS line ends.
function(pod_files name folder directory)
  if(NOT POD_CONTENT_FROM)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
    foreach(file ${files})
      configure_file(${source}/${file} ${POD_DISK}/c/${directory}/${file} @ONLY NEWLINE_STYLE CRLF)
    endforeach()
  endif()
  add_custom_target(${name})
endfunction()
