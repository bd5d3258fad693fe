// The words of the game's analytics. The names of these values are sent as they stand, misspellings and all.
#pragma once

#include "engine/base/Enum.h"

namespace kolbrix {

// Names the analytics keys, grouped by the type of value they carry, together with the steps of
// the funnel and the game's screens. Other code passes these values in place of loose text: stored
// texts are looked up by a STRING_PARAMS key, the event counter by INT_PARAMS::eventSequence, and
// the backend client files its access token under AppToken. Because the name itself is sent,
// renaming a value changes the data. The funnel depends on position as well: a step inserted
// before Matchmaking would shift the number of each later step, and stored numbers would then mean
// something else.
KOLBRIX_ENUM(INT_PARAMS, balance_gold, balance_gem, balance_token_common, balance_token_rare, balance_token_epic,
             balance_token_legendary, balance_card, balance_cup, balance_match, step_number, value, level,
             reward_amount, card_level, score_p1, score_p2, daily_video_number, eventSequence, graphicsMemorySize,
             systemMemorySize, maxTextureSize, processorFrequency, grapicsShaderLevel, event_match, event_rival)

KOLBRIX_ENUM(STRING_PARAMS, player_team, stadium_id, ftue_result, virtual_currency_name, item_name, source_id,
             reward_type, level_id, player_id, success, chest_name, quest_difficulty, quest_id, ad_name, ad_type,
             ad_state, offer_id, screen_name, action, category, label, language_code, hierarchy1, hierarchy2,
             hierarchy3, userId, sessionId, IDFV, AppToken, rate_state, feedback_text, like_game, gui_id, processorType,
             team_id)

KOLBRIX_ENUM(FLOAT_PARAMS, difficulty)

KOLBRIX_ENUM(BOOL_PARAMS, is_event)

/// The steps of the first-time-user funnel, in order. Their numbers are sent and stored.
KOLBRIX_ENUM(FTUE_STEP_NAME, NoName, InitialLoad, LogoKolbrix, PrivacyPolicy, TeamSelector, TeamSelected, Matchmaking,
             StartMatch, MoveRight, MoveLeft, HighShot, LowShot, UsePowerUp, Start30SMatch, End30SMatch, GoHome30SMatch,
             GoCareer, ShowChest, ChestReward1, ChestReward2, ChestReward3, ShowSummary, CloseCareer, GoTeams,
             PickPlayer, UpgradePlayer, CloseTeams, Start90SMatch)

KOLBRIX_ENUM(SCREENS, Splash, PoliticaPrivacidad, Escudos, Tutorial_Paso1, Tutorial_Paso2, Tutorial_Paso3,
             Tutorial_Paso4, Recompensas, RecompensasDescenso, Inicio, SeleccionJugador, Partido_Previa, Partido_Inicio,
             Partido_Juego, Partido_Ajustes, Partido_Resultado, PowerUps, ModoCarrera, Cofre_Previa, Cofre_Premio,
             Cofre_Coleccion, Misiones, Configuracion, OtrasAppsCorvana, Tienda)

}  // namespace kolbrix
