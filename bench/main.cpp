// The benchmark suite's own main: the usual console report, and after it the
// goals the suite measures, each beside its figure from this run (a ratio
// against its floor where it has one): the tick against a plain scan of the
// same cells, every shipped solution replayed through its map, the headless
// frame of the demo levels and the 20,000-object frame. The window's goals
// are measured by bench/play_cost.sh. Goals live here and in
// docs/performance.md, never in timed tests.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

class GoalsReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, as the library's own report.
    GoalsReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) {
                failed_.push_back(r.benchmark_name());
                continue;
            }
            Seen& s = seen_[r.benchmark_name()];
            s.real_time = r.GetAdjustedRealTime();
            s.unit = benchmark::GetTimeUnitString(r.time_unit);
            for (const auto& [name, counter] : r.counters) s.counters[name] = counter.value;
        }
    }

    // One line per goal: what, the figure, the goal, whether it is met.
    void print_goals() const {
        std::printf("\n%-58s %-30s %-14s %s\n", "goal", "this run", "goal", "met");
        for (int size : {64, 256, 1024}) {
            const std::string name = "BM_TickMixed/" + std::to_string(size) + "/manual_time";
            if (const Seen* s = find(name))
                line("tick on " + std::to_string(size) + "x" + std::to_string(size) + " cells against a plain scan",
                     fixed(s->counter("tick_vs_scan")) + " x", "<= 1.5 x", s->counter("tick_vs_scan") <= 1.5);
        }
        std::vector<std::pair<double, std::string>> replays;
        for (const auto& [name, s] : seen_)
            if (name.rfind("BM_Replay/", 0) == 0)
                replays.emplace_back(s.counter("x_real_time"), name.substr(10, name.find('/', 10) - 10));
        if (!replays.empty()) {
            std::sort(replays.begin(), replays.end());
            const double median = replays[replays.size() / 2].first;
            const auto below = std::count_if(replays.begin(), replays.end(), [](const auto& r) { return r.first < 10000; });
            line("every solution replayed through its map (" + std::to_string(replays.size()) + "), x real time",
                 "min " + whole(replays.front().first) + ", median " + whole(median), ">= 10,000 each", below == 0);
            line("  slowest: " + replays.front().second, whole(replays.front().first) + " x", "", true, false);
            line("  solutions below the goal", std::to_string(below), "0", below == 0, false);
        }
        for (const auto& [name, s] : seen_) {
            if (name.rfind("BM_UnseenFrame/", 0) != 0 || name == "BM_UnseenFrame/Overworld1") continue;
            const double us = s.real_time_in_us();
            line("headless frame, " + name.substr(15), fixed(us) + " us", "<= 1.7 us", us <= 1.7);
        }
        if (const Seen* s = find("BM_Frame20000Objects"))
            line("engine frame with 20,000 objects", fixed(s->real_time_in_us() / 1000) + " ms", "<= 1 ms",
                 s->real_time_in_us() <= 1000);
        for (const std::string& f : failed_) line("failed: " + f, "", "", false);
    }

private:
    struct Seen {
        double real_time = 0;
        std::string unit;
        std::map<std::string, double> counters;
        double counter(const std::string& n) const {
            auto it = counters.find(n);
            return it == counters.end() ? 0 : it->second;
        }
        double real_time_in_us() const {
            if (unit == "ns") return real_time / 1000;
            if (unit == "ms") return real_time * 1000;
            if (unit == "s") return real_time * 1e6;
            return real_time;
        }
    };
    const Seen* find(const std::string& name) const {
        auto it = seen_.find(name);
        return it == seen_.end() ? nullptr : &it->second;
    }
    static std::string fixed(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return buf;
    }
    static std::string whole(double v) {
        const std::string digits = std::to_string(static_cast<long long>(v + 0.5));
        std::string out;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
            out += digits[i];
        }
        return out;
    }
    static void line(const std::string& what, const std::string& figure, const std::string& goal, bool met,
                     bool judged = true) {
        std::printf("%-58s %-30s %-14s %s\n", what.c_str(), figure.c_str(), goal.c_str(), judged ? (met ? "yes" : "NO") : "");
    }
    std::map<std::string, Seen> seen_;
    std::vector<std::string> failed_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalsReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_goals();
    benchmark::Shutdown();
    return 0;
}
