// The per-user data folder taken from the desktop's environment variables.
#include <gtest/gtest.h>

#include "platform/user_data_dir.h"

namespace {

TEST(UserDataDir, FollowsTheDesktopsVariables) {
    struct Case {
        const char* xdg_data_home;
        const char* home;
        const char* expected;
    };
    // Each row gives the two variables and the folder expected from them, with a null pointer
    // standing for an unset variable. An empty or relative xdg_data_home counts as unset, so the
    // path is built from home; if home is missing or relative too, the result is ".".
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/Gleamhollow/Gleamhollow"},
        {nullptr, "/home/me", "/home/me/.local/share/Gleamhollow/Gleamhollow"},
        {"", "/home/me", "/home/me/.local/share/Gleamhollow/Gleamhollow"},
        {"relative/dir", "/home/me", "/home/me/.local/share/Gleamhollow/Gleamhollow"},  // not absolute: ignored
        {nullptr, nullptr, "."},
        {nullptr, "not/absolute", "."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::user_data_dir(c.xdg_data_home, c.home), std::filesystem::path(c.expected))
            << (c.xdg_data_home ? c.xdg_data_home : "(unset)") << ", " << (c.home ? c.home : "(unset)");
    }
}

}  // namespace
