// The three steps of the art bake, which cmake/BakeArt.cmake strings together.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Manifest.h"
#include "Sheet.h"

namespace kolbrix::bake {
namespace {

constexpr const char* kUsage =
    "usage: kolbrix-bake-art sheet ASSETS OUT.json SHEET.svg\n"
    "       kolbrix-bake-art pack ASSETS OUT.json ATLAS-NAME IN.json...\n"
    "       kolbrix-bake-art index ASSETS IN.json...\n";

// False stands for wrong arguments, on which main prints the usage; a step that fails throws
// instead.
bool RunStep(const std::vector<std::string>& args) {
    if (args.size() < 2) return false;
    const std::string& step = args[0];
    const std::string& assets = args[1];
    if (step == "sheet" && args.size() == 4) {
        // The loose folder is named after the manifest, so sheets with manifests of their own do
        // not mix their layer files.
        WriteManifest(BakeSheet(args[3], args[2] + ".sprites", assets), args[2]);
    } else if (step == "pack" && args.size() >= 4) {
        Manifest manifest = ReadManifests({args.begin() + 4, args.end()});
        PackAtlas(manifest, args[3], assets);
        // Written after packing, so that the entries point into the pack and no longer await it.
        WriteManifest(manifest, args[2]);
    } else if (step == "index") {
        WriteIndex(ReadManifests({args.begin() + 2, args.end()}), assets + "/sprites.json");
    } else {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace kolbrix::bake

int main(int argc, char** argv) {
    try {
        // Exit codes: 0 for a finished step, 2 for wrong usage, 1 for a step that failed.
        if (kolbrix::bake::RunStep({argv + 1, argv + argc})) return 0;
        std::fputs(kolbrix::bake::kUsage, stderr);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kolbrix-bake-art: %s\n", error.what());
        return 1;
    }
}
