// Start-up of the program against a bare Qt window with a menu bar, in one run: each is
// started in turn, several times, until its main window has been painted; the medians of
// the time from start to exit and of the peak memory (resident set) are compared as
// ratios. The program wakes its sound and print back ends only when first needed, so
// start-up stays close to the bare window's (aims: time within 1.25 times, memory within
// 1.3 times). Without a display the windows are drawn offscreen.
//   quinrol-bench-startup [runs]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double Ms = 0;
    long PeakKb = 0;
};

// Starts the executable, waits for it to end; false when it failed.
bool Measure(const std::string& path, const char* argument, Run& run)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        execl(path.c_str(), path.c_str(), argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    run.Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.PeakKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::string dir = argv[0];
    dir = dir.substr(0, dir.find_last_of('/') + 1);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string program = dir + "quinrol-bench-startup-program";
    const std::string bare = dir + "quinrol-bench-startup-bare";
    // The program's data folder, kept over the runs as a player's is from one start to
    // the next; the first start of each, unmeasured, also brings the libraries into the
    // file cache.
    char folder[] = "/tmp/quinrol-bench-startup-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string cleanUp = std::string("rm -rf '") + folder + "'";
    Run warm;
    if (!Measure(bare, nullptr, warm) || !Measure(program, folder, warm)) {
        std::fprintf(stderr, "quinrol-bench-startup: %s or %s did not start\n", bare.c_str(), program.c_str());
        return 1;
    }
    std::vector<double> programMs, bareMs;
    std::vector<long> programKb, bareKb;
    for (int i = 0; i < runs; ++i) {
        Run p, b;
        if (!Measure(bare, nullptr, b) || !Measure(program, folder, p)) {
            std::system(cleanUp.c_str());
            return 1;
        }
        bareMs.push_back(b.Ms);
        bareKb.push_back(b.PeakKb);
        programMs.push_back(p.Ms);
        programKb.push_back(p.PeakKb);
    }
    std::system(cleanUp.c_str());
    const double pm = Median(programMs), bm = Median(bareMs);
    const long pk = Median(programKb), bk = Median(bareKb);
    std::printf("start-up over %d runs (medians)\n", runs);
    std::printf("time:   program %.1f ms, bare window %.1f ms, ratio %.2f (aim 1.25 at most)\n", pm, bm, pm / bm);
    std::printf("memory: program %.1f MB, bare window %.1f MB, ratio %.2f (aim 1.30 at most)\n", pk / 1024.0,
                bk / 1024.0, double(pk) / double(bk));
    return 0;
}
