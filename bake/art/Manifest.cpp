/*
 * Carries the bake's entries from step to step as JSON, and writes the game's table in the same
 * form. Placement and ToEntry are the two directions of one format, so a field added to one has to
 * be added to the other. WriteManifest puts the name, sheet and awaitsPacking beside what
 * Placement gives, while WriteIndex uses the name as the key and drops the other two.
 */
#include "Manifest.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kolbrix::bake {
namespace {

using nlohmann::json;

json Placement(const Entry& entry) {
    json value = {
        {"image", entry.image}, {"bytes", entry.bytes}, {"pixels", entry.pixels}, {"opaque", entry.opaque},
        {"size", entry.size},   {"trim", entry.trim},   {"pivot", entry.pivot},
    };
    if (entry.slice) value["slice"] = *entry.slice;
    return value;
}

// A missing key makes at() throw, so a manifest that lacks a field stops the step; `slice` alone
// may be absent.
Entry ToEntry(const json& value) {
    Entry entry;
    value.at("name").get_to(entry.name);
    value.at("sheet").get_to(entry.sheet);
    value.at("awaitsPacking").get_to(entry.awaitsPacking);
    value.at("image").get_to(entry.image);
    value.at("bytes").get_to(entry.bytes);
    value.at("pixels").get_to(entry.pixels);
    value.at("opaque").get_to(entry.opaque);
    value.at("size").get_to(entry.size);
    value.at("trim").get_to(entry.trim);
    value.at("pivot").get_to(entry.pivot);
    if (value.contains("slice")) value["slice"].get_to(entry.slice.emplace());
    return entry;
}

void WriteJson(const json& value, const std::string& path) {
    // A bare file name has an empty parent path; absolute() gives it a real folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path);
    // endl flushes, so a full disk shows in the check below and not first in the destructor, which
    // would drop the error.
    file << value << std::endl;
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

Manifest ReadManifests(const std::vector<std::string>& paths) {
    Manifest manifest;
    std::map<std::string, std::string> sheetOfName;
    for (const std::string& path : paths) {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("cannot read " + path);
        for (const json& value : json::parse(file)) {
            const Entry& entry = manifest.emplace_back(ToEntry(value));
            // For a name already taken, emplace answers the earlier element, so the message can
            // name both sheets.
            const auto [first, isNew] = sheetOfName.emplace(entry.name, entry.sheet);
            if (!isNew) {
                throw std::runtime_error(entry.sheet + ": the name \"" + entry.name + "\" is also in " + first->second);
            }
        }
    }
    return manifest;
}

void WriteManifest(const Manifest& manifest, const std::string& path) {
    json list = json::array();
    for (const Entry& entry : manifest) {
        json& value = list.emplace_back(Placement(entry));
        value["name"] = entry.name;
        value["sheet"] = entry.sheet;
        value["awaitsPacking"] = entry.awaitsPacking;
    }
    WriteJson(list, path);
}

void WriteIndex(const Manifest& manifest, const std::string& path) {
    json index = json::object();
    for (const Entry& entry : manifest) index[entry.name] = Placement(entry);
    WriteJson(index, path);
}

}  // namespace kolbrix::bake
