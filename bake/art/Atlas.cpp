/*
 * Appends the loose sprite files end to end into one pack and rewrites their manifest entries to
 * match.
 */
#include "Atlas.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kolbrix::bake {

void PackAtlas(Manifest& manifest, const std::string& name, const std::string& assetFolder) {
    const std::string image = "atlas/" + name + ".pack";
    std::filesystem::create_directories(assetFolder + "/atlas");
    std::ofstream pack(assetFolder + "/" + image, std::ios::binary);
    for (Entry& entry : manifest) {
        if (!entry.awaitsPacking) continue;
        entry.bytes[0] = pack.tellp();
        pack << std::ifstream(entry.image, std::ios::binary).rdbuf();
        entry.awaitsPacking = false;
        entry.image = image;
    }
    // Copying a file that yields no bytes also sets the stream's failbit, so a missing loose file
    // ends here too.
    if (!pack.flush()) throw std::runtime_error("cannot write " + image);
}

}  // namespace kolbrix::bake
