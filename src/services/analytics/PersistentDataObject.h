#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "services/analytics/Vocabulary.h"

namespace kolbrix {

/// The blackboard of analytics parameters: game code writes an event's values here and the sinks
/// read them back. It lasts the whole run and is never saved. Reading a key before `InitParameters`
/// throws. For the usual write-then-send sequences use Report.h.
class PersistentDataObject : public Singleton<PersistentDataObject> {
public:
    /// Forgets everything and writes the start values.
    void InitParameters();

    void SetInt(INT_PARAMS key, int value) { intDictionary[key] = value; }
    int GetInt(INT_PARAMS key) const { return intDictionary.at(key); }
    void SetString(STRING_PARAMS key, std::string_view text) { stringDictionary[key] = text; }
    const std::string& GetString(STRING_PARAMS key) const { return stringDictionary.at(key); }
    void SetFloat(FLOAT_PARAMS key, float value) { floatDictionary[key] = value; }
    float GetFloat(FLOAT_PARAMS key) const { return floatDictionary.at(key); }
    void SetBool(BOOL_PARAMS key, bool value) { boolDictionary[key] = value; }
    bool GetBool(BOOL_PARAMS key) const { return boolDictionary.at(key); }

    /// Sets the step up to which the next funnel event reports.
    void SetFtueStep(FTUE_STEP_NAME step);
    FTUE_STEP_NAME GetFtueStep() const { return currentStep; }

private:
    void Awake() override { ClaimInstance(); }

    std::map<INT_PARAMS, int> intDictionary;
    std::map<STRING_PARAMS, std::string> stringDictionary;
    std::map<FLOAT_PARAMS, float> floatDictionary;
    std::map<BOOL_PARAMS, bool> boolDictionary;
    FTUE_STEP_NAME currentStep = FTUE_STEP_NAME::NoName;
};

}  // namespace kolbrix
