// pbrain-gobang: the computer player as a Gomocup engine on standard input and output.

#include "engine/BenchSignature.h"
#include "engine/GomocupProtocol.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string_view>

namespace {

int usage()
{
    std::cerr << "usage: pbrain-gobang [--level NAME] [--threads N] [--list-levels] | bench\n"
                 "Speaks the Gomocup engine protocol on standard input and output.\n"
                 "Without --level it plays at its strongest; --list-levels names the levels.\n"
                 "--threads searches on N threads until INFO thread_num says otherwise (default 1).\n"
                 "bench searches fixed positions to a fixed depth and prints the node count, the\n"
                 "search's signature, and the speed.\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace gobang;
    engine::GomocupProtocol::Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "bench" && argc == 2) {
            const engine::BenchSignature bench = engine::runBenchSignature();
            std::cout << "positions " << bench.positions << "\nnodes " << bench.nodes << "\nmilliseconds "
                      << static_cast<long long>(bench.milliseconds) << "\nnodes/second "
                      << static_cast<long long>(static_cast<double>(bench.nodes) * 1000
                                                / std::max(bench.milliseconds, 1.0))
                      << '\n';
            return 0;
        }
        if (argument == "--list-levels") {
            for (const search::LevelInfo &info : search::allLevels())
                std::cout << info.name << "  " << info.description << '\n';
            return 0;
        }
        if (argument == "--level" && i + 1 < argc) {
            const auto level = search::levelFromName(argv[++i]);
            if (!level) {
                std::cerr << "pbrain-gobang: unknown level " << argv[i] << '\n';
                return usage();
            }
            settings.level = *level;
            continue;
        }
        if (argument == "--threads" && i + 1 < argc) {
            const std::string_view count = argv[++i];
            int threads = 0;
            const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), threads);
            if (error != std::errc() || end != count.data() + count.size() || threads < 1
                || threads > search::Searcher::MaxThreads) {
                std::cerr << "pbrain-gobang: --threads takes 1 to " << search::Searcher::MaxThreads << '\n';
                return usage();
            }
            settings.threads = threads;
            continue;
        }
        return usage();
    }
    std::ios::sync_with_stdio(false);
    engine::GomocupProtocol protocol(std::cout, settings);
    protocol.run(std::cin);
    return 0;
}
