// Writes what one of the pod's outputs plays into a WAV file, for as long as it lives.
#pragma once

#include <fstream>
#include <string>

#include "cabinet/audio/audio_path.h"

namespace cabinet {

class Recording {
public:
    Recording(AudioPath& audio, AudioOutput output, std::string hostPath);
    ~Recording() { finish(); }

    bool isWritable() const { return file_.good(); }
    bool finish();  // completes the file's header; false if anything could not be written
    const std::string& path() const { return path_; }

private:
    void append(std::span<const std::int16_t> samples);
    void writeHeader();

    std::string path_;
    std::ofstream file_;
    std::uint32_t dataBytes_ = 0;
    pc::Claim listening_;
};

}  // namespace cabinet
