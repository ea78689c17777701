// VirtualDisplay: Xvfb writes the number of the display it chose to a pipe
// (-displayfd) once it accepts clients.
#include "support/virtual_display.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fixture {

VirtualDisplay::VirtualDisplay(int width, int height) {
    int fds[2];
    if (::pipe(fds) != 0) {
        why_ = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(fds[1]);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        // Ended with the test even when the test is ended by a signal.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Quiet (Xvfb reports every start), and holding none of the test's
        // output open after the test has ended.
        if (int null = ::open("/dev/null", O_WRONLY); null >= 0) {
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid_ < 0) {
        ::close(fds[0]);
        why_ = std::string("cannot start Xvfb: ") + std::strerror(errno);
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // A loaded machine may take a while to bring a server up.
    while (::poll(&p, 1, 20000) > 0) {
        char c = 0;
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (number.empty()) {
        why_ = "Xvfb did not start (Debian package xvfb; scripts/install-deps installs it)";
        return;
    }
    name_ = ":" + number;
    if (const char* d = std::getenv("DISPLAY")) {
        had_display_ = true;
        display_before_ = d;
    }
    ::setenv("DISPLAY", name_.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    if (name_.empty()) return;
    if (had_display_) ::setenv("DISPLAY", display_before_.c_str(), 1);
    else ::unsetenv("DISPLAY");
}

}  // namespace fixture
