// The profile with all of its managers, for the few files that work on all of it.
#pragma once

#include "core/profile/CardsManager.h"
#include "core/profile/DataManager.h"
#include "core/profile/PlayerManager.h"
#include "core/profile/StatisticsManager.h"
#include "progression/career/CareerManager.h"
#include "progression/events/EventManager.h"
#include "progression/gifts/GiftsManager.h"
#include "progression/goals/GoalsChestManager.h"
#include "progression/quests/QuestManager.h"
#include "shop/accessories/AccesoryManager.h"
