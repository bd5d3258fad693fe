/*
 * Binds the id and name of each reference to the record keys `ID` and `Name`.
 */
#include "core/data/NamesConfiguration.h"

#include "engine/resources/Record.h"

namespace kolbrix {

void PlayerNamesConfiguration::Fields(Record& record) {
    record("ID", playerID);
    record("Name", playerName);
}

void RivalNamesConfiguration::Fields(Record& record) {
    record("ID", rivalID);
    record("Name", rivalName);
}

}  // namespace kolbrix
