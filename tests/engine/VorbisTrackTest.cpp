// The OGG Vorbis reader on the build's own sounds: every effect starts and ends quietly, is the same on
// both sides (mono files) at the mixer's rate, and reads the same again after a rewind; a file that is
// not OGG Vorbis is refused with a reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/sdl/VorbisTrack.h"
#include "support/TestSupport.h"

using engine::SoundMixer;
using engine::VorbisTrack;

namespace {

const std::filesystem::path kSounds = std::filesystem::path(CF_RES_PARENT) / "res" / "Sound";

std::unique_ptr<VorbisTrack> openTrack(const std::string& name, std::string& error) {
    return VorbisTrack::openFile((kSounds / name).string(), error);
}

TEST(VorbisTrackTest, TheGamesSoundsDecodeToStereoAtTheMixersRate) {
    for (const char* name : {"correct.mp3", "dial.m4a"}) {
        SCOPED_TRACE(name);
        std::string error;
        auto track = openTrack(name, error);
        ASSERT_TRUE(track) << error;
        const SoundMixer::Sound pcm = SoundMixer::readAll(*track);
        const size_t frames = pcm.size() / 2, silence = SoundMixer::kRate / 500;    // 2 ms
        ASSERT_GT(frames, 4 * silence);
        int peak = 0;
        for (size_t i = 0; i < frames; ++i) {
            ASSERT_EQ(pcm[i * 2], pcm[i * 2 + 1]) << "a mono file is the same on both sides, frame " << i;
            peak = std::max(peak, std::abs(static_cast<int>(pcm[i * 2])));
            if (i < silence || i >= frames - silence) ASSERT_LT(std::abs(pcm[i * 2]), 330) << "frame " << i;
        }
        EXPECT_GT(peak, 3000);
        ASSERT_TRUE(track->rewind());
        EXPECT_EQ(SoundMixer::readAll(*track), pcm) << "read again after a rewind";
    }
}

TEST(VorbisTrackTest, WhatIsNotOggVorbisIsRefused) {
    testing_support::ScratchDir scratch;
    std::ofstream(scratch.file("text.mp3")) << "ID3 not a vorbis stream at all";
    std::string error;
    EXPECT_FALSE(VorbisTrack::openFile(scratch.file("text.mp3"), error));
    EXPECT_EQ(error, "not an OGG Vorbis stream");
    EXPECT_FALSE(VorbisTrack::openFile(scratch.file("missing.mp3"), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
