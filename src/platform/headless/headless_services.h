// The headless backend's services: no sound, messages to standard error (and
// play goes on), time derived from the frame count.
#pragma once

#include <ostream>

#include "engine/services.h"

namespace platform {

class HeadlessServices final : public engine::Services {
public:
    explicit HeadlessServices(std::ostream& err) : err_(err) {}
    void message_box(std::string_view text) override { err_ << text << "\n"; }
    bool ask(std::string_view question) override {
        err_ << question << " (yes)\n";
        return true;
    }

private:
    std::ostream& err_;
};

}  // namespace platform
