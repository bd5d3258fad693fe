// How the content files refer to clubs and footballers. The code goes by the id; the name is for whoever edits them.
#pragma once

#include <string>

namespace kolbrix {

class Record;

struct PlayerNamesConfiguration {
    std::string playerName;
    int playerID = 0;

    void Fields(Record& record);
};

struct RivalNamesConfiguration {
    std::string rivalName;
    int rivalID = 0;

    void Fields(Record& record);
};

struct TeamNamesConfiguration {
    std::string teamID;
};

using RivalTeamNamesConfiguration = TeamNamesConfiguration;

}  // namespace kolbrix
