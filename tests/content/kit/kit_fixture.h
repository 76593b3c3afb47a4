// An Output over a scratch folder, with a gamma of 2.
#pragma once

#include <gmock/gmock.h>

#include "content/kit/output/output.h"
#include "tests/support/scratch_folder.h"

struct KitFixture : testing::Test {
    kit::Bytes file(const std::string& name) const {
        const std::string text = folder.read(name);
        return {text.begin(), text.end()};
    }
    kit::Bytes fileFrom(const std::string& name, std::size_t offset) const {
        const kit::Bytes whole = file(name);
        return {whole.begin() + offset, whole.end()};
    }

    test::ScratchFolder folder;
    kit::Output out{{.boardBudget = 200'000}, {folder.path(), folder.path(), folder.path()}};
};

inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<kit::ContentError>(testing::HasSubstr(text));
}
