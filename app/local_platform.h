/*
 * Keeps the local services as plain members of one object, so that they live and die together.
 * Application constructs it first and then calls AddPorts, before the start-up asks for services.
 */
#pragma once

#include <string>

#include "framework/core/injection/service_collection.h"
#include "game/data/config/game_settings.h"
#include "platform/local/ads/local_ad_network.h"
#include "platform/local/analytics/local_analytics.h"
#include "platform/local/backend/local_backend.h"
#include "platform/local/curl_http_client.h"
#include "platform/local/local_device.h"
#include "platform/local/local_intents.h"
#include "platform/local/local_notification_center.h"
#include "platform/local/local_push_messaging.h"
#include "platform/local/local_remote_values.h"
#include "platform/local/local_social_sdk.h"
#include "platform/local/packaged_content.h"
#include "platform/local/store/local_store.h"

namespace Pellory {

/// A local stand-in for each of the platform's ports. This is where a real service would be put in.
struct LocalPlatform {
    // `settings` is read during construction alone; `deviceId` becomes the device's unique
    // identifier.
    LocalPlatform(Engine& engine, const GameSettings& settings, std::string deviceId);

    void AddPorts(ServiceCollection& services);

    // Members are built in this order and destroyed in reverse. Those that the constructor's list
    // leaves out, `pushMessaging` and `intents`, are built by default.
    LocalDevice device;
    CurlHttpClient http;
    LocalRemoteValues remoteValues;
    PackagedContent content;
    LocalBackend backend;
    LocalAdNetwork ads;
    LocalStore store;
    LocalDesignEventService designEvents;
    LocalAppEventService appEvents;
    LocalAttributionService attribution;
    LocalNotificationCenter notifications;
    LocalPushMessaging pushMessaging;
    LocalSocialSdk socialSdk;
    LocalIntents intents;
};

} // namespace Pellory
