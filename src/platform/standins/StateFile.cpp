/*
 * Loads a JSON document whole from one path and saves it back whole.
 */
#include "platform/standins/StateFile.h"

#include <fstream>
#include <sstream>

#include "engine/storage/AtomicFile.h"

namespace kolbrix {

JsonView StateFile::Read() const {
    std::ostringstream text;
    // A file that cannot be opened adds no characters, so the parser then gets an empty text.
    text << std::ifstream(path_, std::ios::binary).rdbuf();
    return JsonView::Parse(text.view());
}

bool StateFile::Write(const nlohmann::ordered_json& state) const {
    return ReplaceFile(path_, WriteJson(state));
}

}  // namespace kolbrix
