#include "match/Match.h"

#include "core/Lists.h"
#include "match/tutorial/TutorialManager.h"

namespace kolbrix::match {

bool InLessons() {
    return !TutorialManager::instance->AreMechanicsPassed();
}

bool InPhase(std::initializer_list<Phase> phases) {
    return Contains(phases, TutorialManager::CurrentPhase());
}

void CompletePhase(std::initializer_list<Phase> phases) {
    if (InPhase(phases)) TutorialManager::instance->CompletePhase();
}

}  // namespace kolbrix::match
