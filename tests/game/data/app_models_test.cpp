/*
 * Pins how four small models are saved: a JSON text is read into a model, written again and
 * compared member for member. A second test feeds the timer model a counter that contradicts its
 * array.
 */
#include <gtest/gtest.h>

#include "game/data/models/advertise_data_model.h"
#include "game/data/models/app_data_model.h"
#include "game/data/models/profile_data_model.h"
#include "game/data/models/time_data_model.h"
#include "tests/game/data/records.h"

namespace Pellory {
namespace {

TEST(AppModelsTest, TheSavedFormsStayAsTheyAre) {
    ExpectRoundTrip<AppDataModel>(R"({"_userId":"u","_forceVersion":"1","_newVersion":"2","_newFlag":true})");
    ExpectRoundTrip<ProfileDataModel>(R"({"_name":"Zoé"})");
    ExpectRoundTrip<AdvertiseDataModel>(R"({"_heroSlot2WatchedAdCount":2,"_heroSlot3WatchedAdCount":3})");
    ExpectRoundTrip<TimeDataModel>(
        R"({"_timeItems":[{"_id":"PUTK","_data":{"_end":5242508834427387905}},{"_id":"","_data":{"_end":0}}],)"
        R"("_counter":1,"_minDate":3155378975999999999,"_idleCoinTime":0,"_fIdleCoinDate":5242508834427387904})");
}

TEST(AppModelsTest, ATimerCountThatDoesNotFitItsTableIsBroughtIntoRange) {
    // The counter picks the slot for the next item. With one stored item, 99 is cut to 1 and "new"
    // lands behind "old"; -1 becomes 0 and "new" takes slot 0.
    for (const auto& [counter, nextSlot] : {std::pair{"99", 1}, {"-1", 0}}) {
        TimeDataModel model;
        FromJson(std::string(R"({"_timeItems":[{"_id":"old"}],"_counter":)") + counter + "}", model);
        model.AddItem("new", std::make_shared<DefaultTimeData>());
        EXPECT_EQ(model.FindItem("new"), nextSlot);
    }
}

} // namespace
} // namespace Pellory
