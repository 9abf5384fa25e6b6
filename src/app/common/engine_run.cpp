#include "app/common/engine_run.h"

#include <cstdio>

#include "app/common/profile_csv.h"
#include "platform/prefs/player_prefs.h"

namespace rm::app {

OpenStore::~OpenStore() {
    if (!closed_) PlayerPrefs::Close();
}

int OpenStore::Close(int code, const std::string& program) {
    closed_ = true;
    // Progress that did not reach the disk makes the run fail, whatever else went well: a failed
    // save, or a store that could not be read and so played in memory.
    if (!PlayerPrefs::Close()) {
        std::fprintf(stderr, "%s: progress could not be saved\n", program.c_str());
        return 6;
    }
    return code;
}

EngineRun::EngineRun(std::string program) : program_(std::move(program)), engine_(std::make_unique<Engine>()) {}

int EngineRun::Finish(int code) {
    engine_.reset();  // closes a --profile file too
    // A profile cut short by a full disk is a run that did not do what it was asked.
    if (ProfileCsv::TakeWriteFailure() && code == 0) code = 5;
    return store_.Close(code, program_);
}

}  // namespace rm::app
