/*
 * Fills the parameter tables with a value for nearly every key, since the getters throw on a key
 * that has no entry.
 */
#include "services/analytics/PersistentDataObject.h"

#include "platform/Platform.h"

namespace kolbrix {
namespace {

template <NamedEnum Key, class Value>
void ResetAllKeys(std::map<Key, Value>& table) {
    for (const EnumEntry& key : EnumEntries<Key>()) table[static_cast<Key>(key.value)] = Value();
}

}  // namespace

void PersistentDataObject::InitParameters() {
    // The resets come first, or they would wipe the start values written below.
    ResetAllKeys(intDictionary);
    ResetAllKeys(stringDictionary);
    ResetAllKeys(floatDictionary);
    ResetAllKeys(boolDictionary);
    // Removed again, so reading AppToken throws until someone has set it, instead of yielding an
    // empty text.
    stringDictionary.erase(STRING_PARAMS::AppToken);

    constexpr int kNotAnEvent = -1;
    // The first pair of league events carries 1.
    SetInt(INT_PARAMS::eventSequence, 1);
    SetInt(INT_PARAMS::event_match, kNotAnEvent);
    SetInt(INT_PARAMS::event_rival, kNotAnEvent);
    SetString(STRING_PARAMS::like_game, "NOQUESTION");

    const DeviceFacts& device = Platform::Get().device;
    SetInt(INT_PARAMS::graphicsMemorySize, device.graphicsMemorySize);
    SetInt(INT_PARAMS::systemMemorySize, device.systemMemorySize);
    SetInt(INT_PARAMS::maxTextureSize, device.maxTextureSize);
    SetInt(INT_PARAMS::processorFrequency, device.processorFrequency);
    SetInt(INT_PARAMS::grapicsShaderLevel, device.graphicsShaderLevel);
    SetString(STRING_PARAMS::processorType, device.processorType);
}

void PersistentDataObject::SetFtueStep(FTUE_STEP_NAME step) {
    currentStep = step;
    // The funnel event reads this number as the last step to report.
    SetInt(INT_PARAMS::step_number, static_cast<int>(step));
}

}  // namespace kolbrix
