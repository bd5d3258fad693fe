// All of the content's headers at once, for the few files that work on all of it.
#pragma once

#include "core/data/CareerData.h"
#include "core/data/ChestData.h"
#include "core/data/EconomySettings.h"
#include "core/data/EventData.h"
#include "core/data/GameInfoManager.h"
#include "core/data/GameSettings.h"
#include "core/data/GiftsData.h"
#include "core/data/KolbrixData.h"
#include "core/data/OfferData.h"
#include "core/data/PowerUpManager.h"
#include "core/data/QuestData.h"
#include "core/data/StadiumsSettings.h"
