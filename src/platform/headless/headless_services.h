// The headless backend's services: no sound, messages to standard error (and
// play goes on), time derived from the frame count, texts measured in the
// fonts a screenshot draws with.
#pragma once

#include <ostream>

#include "engine/services.h"
#include "platform/sdl/fonts.h"

namespace platform {

class HeadlessServices final : public engine::Services {
public:
    explicit HeadlessServices(std::ostream& err) : err_(err) {}
    void message_box(std::string_view text) override { err_ << text << "\n"; }
    bool ask(std::string_view question) override {
        err_ << question << " (yes)\n";
        return true;
    }
    std::optional<engine::TextSize> text_size(int font, std::string_view text) override { return fonts_.size_of(font, text); }

private:
    std::ostream& err_;
    FontBook fonts_;
};

}  // namespace platform
