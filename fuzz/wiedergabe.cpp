// Replays inputs through a fuzz target without libFuzzer, so that the suite
// builds every harness with the normal compiler and runs it on what is known:
//   <target>_wiedergabe SEED_FOLDER [--funde FOLDER]
// Every file of the seed folder (which must exist) and of the findings folder
// (when there is one) goes through LLVMFuzzerTestOneInput, in name order. A
// failed check of the harness aborts, as under libFuzzer; the input it was
// running is named on standard error first. Exit status 2 when there is
// nothing to replay.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {

namespace fs = std::filesystem;

// The regular files of a folder, sorted by name.
std::vector<fs::path> dateienIn(const fs::path &ordner)
{
    std::vector<fs::path> dateien;
    for (const fs::directory_entry &eintrag : fs::directory_iterator(ordner))
        if (eintrag.is_regular_file())
            dateien.push_back(eintrag.path());
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

std::vector<uint8_t> inhalt(const fs::path &datei)
{
    std::ifstream strom(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(strom), std::istreambuf_iterator<char>()};
}

void abspielen(const fs::path &datei)
{
    const std::vector<uint8_t> daten = inhalt(datei);
    std::fprintf(stderr, "input %s (%zu bytes)\n", datei.c_str(), daten.size());
    LLVMFuzzerTestOneInput(daten.data(), daten.size());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--funde")) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER [--funde FOLDER]\n", argv[0]);
        return 2;
    }
    const fs::path samen = argv[1];
    if (!fs::is_directory(samen)) {
        std::fprintf(stderr, "%s: no seed folder %s\n", argv[0], samen.c_str());
        return 2;
    }
    std::vector<fs::path> dateien = dateienIn(samen);
    if (argc == 4 && fs::is_directory(argv[3])) {
        const std::vector<fs::path> funde = dateienIn(argv[3]);
        dateien.insert(dateien.end(), funde.begin(), funde.end());
    }
    if (dateien.empty()) {
        std::fprintf(stderr, "%s: nothing to replay in %s\n", argv[0], samen.c_str());
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    for (const fs::path &datei : dateien)
        abspielen(datei);
    std::printf("%zu inputs replayed without a fault\n", dateien.size());
    return 0;
}
