/*
 * Reads clips from JSON and evaluates their tracks. ReadTrack rejects a track without keys or with
 * keys out of order, and ValueAt relies on both.
 */
#include "engine/animation/clip.h"

namespace Orvane {
namespace {

Clip::Track ReadTrack(const JsonView& source) {
    Clip::Track track{source.Get<std::string>("target", ""), source.Get<EClipProperty>("property")};
    // The track's default for keys that name no ease; activity steps, having nothing between on
    // and off.
    const EEase ease = source.Get("ease", track.property == EClipProperty::Active ? EEase::Step : EEase::InOut);
    for (const JsonView& key : source.Required("keys").Items()) {
        const std::vector<JsonView> items = key.Items();
        if (items.size() < 2 || (!track.keys.empty() && items[0].As<float>() < track.keys.back().time)) {
            key.Fail("expected [time, value] or [time, value, ease], in order of time");
        }
        track.keys.push_back(
            {items[0].As<float>(), items[1].As<float>(), items.size() > 2 ? items[2].As<EEase>() : ease});
    }
    if (track.keys.empty()) {
        source.Fail("a track needs a key");
    }
    return track;
}

} // namespace

float Clip::Track::ValueAt(float time) const {
    if (time < keys.front().time) {
        return keys.front().value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // Earlier keys have been passed, so the gap divided by is above zero even where keys share
        // a time. Between (0, 10) and (2, 30), time 0.5 eases a fraction of 0.25.
        if (time < to.time) {
            return from.value + (to.value - from.value) * Ease(to.ease, (time - from.time) / (to.time - from.time));
        }
    }
    return keys.back().value;
}

void Transfer(Archive& archive, Clip& clip) {
    const JsonView& source = archive.Source();
    for (const JsonView& track : source["tracks"].Items()) {
        clip.length = std::max(clip.length, clip.tracks.emplace_back(ReadTrack(track)).keys.back().time);
    }
    // A length in the source overrides the latest key's time.
    source.Read("length", clip.length);
    source.Read("loop", clip.isLooping);
}

} // namespace Orvane
