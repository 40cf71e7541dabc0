/*
 * Builds and queries the story tables: the Row modifiers return altered copies, so that rows can
 * be written as chains, and the Chapter functions derive progress from the stored keys and object
 * names from the rows.
 */
#include "data/chapters/chapter.h"

#include <set>

namespace tamrin::story {

Row Row::shows(std::string_view object, std::string_view another) const {
    Row row = *this;
    row.shown.push_back(object);
    if (!another.empty()) row.shown.push_back(another);
    return row;
}

Row Row::hides(std::string_view object) const {
    Row row = *this;
    row.hidden.push_back(object);
    return row;
}

Row Row::wanted(float time) const {
    Row row = *this;
    row.wantedTime = time;
    return row;
}

int Chapter::missionsDone() const {
    int count = 0;
    // Keys count from 1, and only a stored value of exactly 1 is a finished mission.
    for (int number = 1; number <= std::ssize(missions); ++number) count += keys[number].get() == 1;
    return count;
}

std::vector<std::string_view> Chapter::objectNames() const {
    std::set<std::string_view> names;
    for (const Mission& mission : missions)
        for (const Message& message : mission.messages) {
            // An arrival's name is a step object, but a reply's is a button handler and is left
            // out.
            if (!message.arrival.name.empty()) names.insert(message.arrival.name);
            for (const Row* row : {&message.arrival, &message.reply}) {
                names.insert(row->shown.begin(), row->shown.end());
                names.insert(row->hidden.begin(), row->hidden.end());
            }
        }
    return {names.begin(), names.end()};
}

const Chapter& chapterOf(int map) {
    if (map == kWinterMap) return winterChapter();
    return map == kSecondMap ? secondChapter() : summerChapter();
}

int& accessTo(MiniGame game) {
    // Bound by reference, so that writing through the result changes the shared blackboard.
    auto& zone = shared.MINIGAME_ZONE;
    return game == MiniGame::Drift ? zone.DRIFT_MISSION_ACCES : zone.RALLY_MISSION_ACCES;
}

}  // namespace tamrin::story
