/*
 * Reads the skin from its JSON asset and maps each record key to a member. Load hands out the one
 * service instance, whose constructor does the reading. The nested types each list their own keys,
 * and the top level finally checks that the two text tables fit together.
 */
#include "ui/styling/FlexibleUIData.h"

#include "engine/Engine.h"
#include "engine/resources/Record.h"

namespace kolbrix::UITools {
namespace {

// Reading in a derived type's constructor leaves FlexibleUIData itself free to be created empty.
struct LoadedSkin : FlexibleUIData {
    LoadedSkin() { Record::ReadAsset("data/FlexibleUIData.json", *this); }
};

}  // namespace

const FlexibleUIData& FlexibleUIData::Load() {
    return Service<LoadedSkin>();
}

void FlexibleUIData::OutlineMaterial::Fields(Record& record) {
    record("width", width);
    record("drop", drop);
    record("color", color);
}

void FlexibleUIData::TextFace::Fields(Record& record) {
    record("name", name);
    record("type", type);
    record("fontAsset", fontAsset);
    record("fontStyle", fontStyle);
    record("fontSize", fontSize);
    record("lineSpacing", lineSpacing);
    record("color", color);
}

void FlexibleUIData::FlexibleTextData::Fields(Record& record) {
    // The inherited keys lie in the same record as the entry's own, not in a nested one.
    TextFace::Fields(record);
    record("hasBestFit", hasBestFit);
    record("hasOutline", hasOutline);
    record("outlineMaterial", outlineMaterial);
}

void FlexibleUIData::FlexibleTextMeshData::Fields(Record& record) {
    TextFace::Fields(record);
    record("autoSize", autoSize);
}

void FlexibleUIData::FlexibleButtonProperties::Fields(Record& record) {
    record("buttonMode", buttonMode);
    record("buttonSprite", buttonSprite);
    record("imageType", imageType);
}

void FlexibleUIData::FlexibleButtonData::Fields(Record& record) {
    record("name", name);
    record("type", type);
    record("hasText", hasText);
    record("buttonProperties", buttonProperties);
}

void FlexibleUIData::Fields(Record& record) {
    record("flexibleUIText", flexibleUIText);
    record("flexibleUITextMesh", flexibleUITextMesh);
    record("flexibleUIButtons", flexibleUIButtons);
    // Text meshes use an index found in `flexibleUIText` to reach into this table, so with 18
    // styles and 17 faces the last style would have no face. The check needs both tables already
    // read.
    if (flexibleUITextMesh.size() < flexibleUIText.size())
        record.Fault("flexibleUITextMesh is shorter than flexibleUIText");
}

}  // namespace kolbrix::UITools
