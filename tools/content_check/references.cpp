/*
 * Checks that the names by which the game's code and data refer to other assets lead somewhere:
 * pictures, terms in both languages, sounds, pools and remote defaults. Check runs five checks
 * that start from known lists, then sweeps the documents of the catalogue. The sweep walks a
 * document's JSON and tells by the key, or by the folder in the text, what a text names. It relies
 * on the art folders that the first check collects, so that check must stay ahead of the others.
 */
#include "engine/graphics/renderer.h"
#include "game/data/common/e_food_type.h"
#include "game/data/common/e_powerup_effect.h"
#include "game/data/config/remote_config_data.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/localize_key.h"
#include "game/data/keys/particle_keys.h"
#include "game/data/keys/pool_key.h"
#include "game/data/keys/remote_config_key.h"
#include "game/data/keys/sprite_collection_key.h"
#include "tools/content_check/inspection.h"

namespace Pellory {
namespace {

// The first entry is the reference: CheckTerms compares the placeholders of the others with it. A
// language added here is at once required to have the terms that the others need.
constexpr std::string_view LANGUAGES[] = {"LocalizationData_En", "LocalizationData_Fr"};

/// The "{...}" holes of a term, which every language must share.
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> holes;
    // The closing brace is left out of a hole, so "{0} of {1}" gives "{0" and "{1". Without a
    // closing brace the rest of the text is the hole. Being a set, the result ignores order and
    // repeats, which a translation may change.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        holes.emplace(text.substr(open, text.find('}', open) - open));
    }
    return holes;
}

/// Follows every name that one asset gives for another: sprites, terms, sounds and templates.
class References {
public:
    explicit References(Inspection& inspection) : _inspection(inspection), _assets(inspection.GetEngine().Assets()) {}

    void Check() {
        for (const auto check : {&References::CheckArt, &References::CheckTerms, &References::CheckSounds,
                                 &References::CheckTemplates, &References::CheckRemoteDefaults}) {
            _inspection.Run([&] { (this->*check)(); });
        }
        for (const auto& entry : _assets.Catalogue()) {
            _inspection.Run([&] { Sweep(_assets.Document(entry.first), {}); });
        }
    }

private:
    void CheckArt() {
        Renderer& renderer = _inspection.GetEngine().GetSystem<Renderer>();
        for (const std::string& file : _assets.Files("art/")) {
            // Four is the length of "art/": "art/ui/coin.svg" gives the sprite name "ui/coin" and
            // the folder "ui".
            const std::string name = file.substr(4, file.rfind('.') - 4);
            _artFolders.insert(name.substr(0, name.find('/')));
            _inspection.Run([&] {
                if (!renderer.FindSprite(name)) {
                    throw DataError(file + ": not a readable picture");
                }
            });
        }
        const JsonView resources = _inspection.Document("ResourceData");
        const auto objects = resources.Get<std::vector<std::string>>("_assetObjects");
        for (const std::string& name : objects) {
            _inspection.Expect(_assets.Has(name), resources["_assetObjects"], "no asset " + name);
        }
        for (const std::string_view key : SpriteCollectionKey::ALL) {
            _inspection.Expect(
                FindRow(resources["_persistSprites"].Items(), "_spriteName", key) || std::ranges::count(objects, key),
                resources, fmt::format("no sprite {}", key));
        }
    }

    void CheckTerms() {
        const JsonView english = _inspection.Document(LANGUAGES[0])["_termList"];
        for (const std::string_view key : LocalizeKey::ALL) {
            ExpectTerm(english, key);
        }
        for (const EFoodType food : EnumValues<EFoodType>()) {
            if (food != EFoodType::None) {
                ExpectTerm(english, LocalizeKey::FoodMakerName(food));
            }
        }
        for (const JsonView& hero : _inspection.Rows("HeroDataCollection", "_collection")) {
            // A missing _affectAll counts as false and leaves the prefix out. Each hero then needs
            // two terms, this one and the same with the suffix.
            const std::string effect =
                std::string(hero.Get("_affectAll", false) ? LocalizeKey::ALL_PREFIX : "") + Text(hero, "_effect");
            ExpectTerm(hero, effect);
            ExpectTerm(hero, effect + std::string(LocalizeKey::EFFECT_SUFFIX));
        }
        // A hero team's card and its product both name the team in the player's language.
        for (const JsonView& team : _inspection.Rows("HeroPacksCollection", "_collection")) {
            ExpectTerm(team, "Team_" + Text(team, "_packName"));
            ExpectTerm(team, "Product_" + Text(team, "_packName"));
        }
        for (const std::string_view language : LANGUAGES) {
            // Going through both languages finds a term that just one of them has, whichever it
            // is. English is also compared with itself, which changes nothing.
            for (const auto& [key, text] : _inspection.Document(language)["_termList"].Members()) {
                ExpectTerm(text, key);
                _inspection.Expect(Placeholders(text.As<std::string>()) == Placeholders(Text(english, key)), text,
                                   "its placeholders differ from the English ones");
            }
        }
    }

    void CheckSounds() {
        for (const std::string_view key : AudioKey::ALL) {
            ExpectSound(_inspection.Document("AudioConfig"), key);
        }
    }

    void CheckTemplates() {
        std::set<std::string, std::less<>> pools;
        const JsonView poolConfig = _inspection.Document("PoolConfig");
        for (const auto& [list, rows] : poolConfig.Members()) {
            for (const JsonView& row : rows.Items()) {
                // The three fields are joined, so a row that fills one of them is named by that
                // one, with the others empty.
                const std::string name = Text(row, "_prefab") + Text(row, "_behavior") + Text(row, "_component");
                // The set spans the lists of the whole document, so the same name in two different
                // lists fails as well.
                _inspection.Expect(pools.insert(name).second, row, name + " is pooled twice");
                BuildAndSweep(name);
            }
        }
        const auto expectPool = [&](std::string_view name) {
            _inspection.Expect(pools.contains(name), poolConfig, fmt::format("no pool {}", name));
        };
        std::ranges::for_each(ParticleKeys::ALL, expectPool);
        std::ranges::for_each(
            std::array<std::string_view, 9>{PoolKey::ChefPoolKey, PoolKey::WaiterPoolKey, PoolKey::WorkerPoolKey,
                                            PoolKey::DefaultFoodKey, PoolKey::HeroPackCard, "Customer", "GiftBox",
                                            "NpcVehicle", "CoinTip"},
            expectPool);
        for (const JsonView& hero : _inspection.Rows("CardCollection", "_heroCardData")) {
            expectPool(Text(hero, "_name"));
        }
        for (const JsonView& screen : _inspection.Rows("UIMainConfig", "_screenItems")) {
            // A screen given as "Shop" or as an object with that _screenKey builds "Shop"; a
            // _screenPrefab takes precedence over the key.
            BuildAndSweep(screen.IsText() ? screen.As<std::string>()
                                          : screen.Get("_screenPrefab", Text(screen, "_screenKey")));
        }
        for (const auto& [name, file] : _assets.Catalogue()) {
            // The folder alone does not make a restaurant: a document there without
            // RestaurantManager at its root is passed over.
            if (file.starts_with("restaurants/") && _assets.Document(name)["RestaurantManager"]) {
                BuildAndSweep(name);
            }
        }
    }

    void CheckRemoteDefaults() {
        const JsonView table = _inspection.Document("RemoteConfig");
        TextMap<float> values;
        for (const JsonView& row : table["_remoteConfigItem"].Items()) {
            _inspection.Expect(values.emplace(Text(row, "_key"), row.Get<float>("_value")).second, row, "given twice");
            // A published value out of this range falls back to the packaged one, which must therefore be in it.
            const std::optional<RemoteRange> range = row.As<RemoteConfigItem>().Range();
            _inspection.Expect(
                range.has_value(), row,
                fmt::format("{} needs the range of its published values, _min and _max", Text(row, "_key")));
            // A row without a range has been reported just above, so it is let through here.
            _inspection.Expect(!range || range->Holds(row.Get<float>("_value")), row,
                               fmt::format("the range of {} refuses its own packaged value", Text(row, "_key")));
        }
        for (const std::string_view key : RemoteConfigKey::ALL) {
            _inspection.Expect(values.contains(key), table, fmt::format("no default for {}", key));
        }
        // Comes after the loop over RemoteConfigKey::ALL, which reports a missing default by its
        // key; the lookup here makes no such report.
        const auto value = [&values](std::string_view key) { return values[std::string(key)]; };
        using namespace RemoteConfigKey;
        _inspection.Expect(value(CheatEnable) == 0, table, "CheatEnable must be 0");
        _inspection.Expect(value(RewardedAdOnRenovate) == 0, table, "RewardedAdOnRenovate would trap offline players");
        _inspection.Expect(value(InvestorIncomeOfferEffect) == 5, table, "InvestorIncomeOfferEffect is shown as 5");
        _inspection.Expect(value(PowerUp2xTime) < 30, table, "PowerUp2xTime must be below 30");
        _inspection.Expect(value(CoinTimeWrapFactor) >= 1, table, "CoinTimeWrapFactor must be at least 1");
    }

    // Builds the template, then sweeps the JSON that Assets::Template returns for it. Both are in
    // one Run, so a throw from Build skips the sweep.
    void BuildAndSweep(const std::string& templateName) {
        _inspection.Run([&] {
            _inspection.Build(templateName);
            Sweep(_assets.Template(templateName), {});
        });
    }

    /// Tells references by the key they stand under, or for sprites also by their folder.
    void Sweep(const JsonView& node, const std::string& key) {
        // Keys arrive in lower case from the call below, so the names compared in this method must
        // be in lower case too. The term list is not entered: its texts are translations, and a
        // slash in one, or a term whose name ends in "sprite", could pass for a reference.
        if (node.IsObject() && key != "_termlist") {
            for (const auto& [name, value] : node.Members()) {
                Sweep(value, ToLower(name));
            }
        } else if (node.IsArray()) {
            for (const JsonView& item : node.Items()) {
                // An item keeps the key of its array: both texts of "look": ["a", "b"] are taken
                // as looks.
                Sweep(item, key);
            }
        }
        const std::string text = node.IsText() ? node.As<std::string>() : "";
        if (text.empty() || text.find('$') != text.npos) {
            return;
        }
        // For example "_localizeNameKey" arrives as "_localizenamekey", which holds "localize" and
        // ends with "key".
        if (key == "term" || key == "_titlekey" || (key.find("localize") != key.npos && key.ends_with("key"))) {
            ExpectTerm(node, text);
        } else if (key == "_musicname") {
            ExpectSound(node, text);
        } else if (key == "look") {
            // A look stands for three sprites: "chef" and "chef/" lead to "chef/front", "chef_" to
            // "chef_front".
            const std::string start = text.ends_with('_') || text.ends_with('/') ? text : text + "/";
            for (const char* view : {"front", "back", "side"}) {
                ExpectSprite(node, start + view);
            }
        } else if (const std::size_t slash = text.find('/');
                   key.ends_with("sprite") ||
                   (slash != text.npos && _artFolders.contains(text.substr(0, slash)) && !text.ends_with('_'))) {
            // Under a key ending in "sprite" a text must name a picture whatever it looks like.
            // Elsewhere it has to begin with a known art folder and a slash, and one that ends in
            // "_" is let through, since it may be just the start of a name, as in a look.
            ExpectSprite(node, text);
        }
    }

    void ExpectSprite(const JsonView& place, const std::string& name) {
        _inspection.Expect(_assets.FindFile("art/" + name + ".svg"), place, "no sprite " + name);
    }

    void ExpectSound(const JsonView& place, std::string_view name) {
        // The dot ends the name and leaves the extension open, so "tap" is not satisfied by
        // "sound/tap_long.ogg".
        _inspection.Expect(!_assets.Files(fmt::format("sound/{}.", name)).empty(), place,
                           fmt::format("no sound {}", name));
    }

    void ExpectTerm(const JsonView& place, std::string_view key) {
        for (const std::string_view language : LANGUAGES) {
            if (!_inspection.Document(language)["_termList"][key]) {
                _inspection.Expect(false, place, fmt::format("no term {} in {}", key, language));
            }
        }
    }

    Inspection& _inspection;
    Assets& _assets;
    std::set<std::string> _artFolders;
};

} // namespace

void CheckReferences(Inspection& inspection) {
    References(inspection).Check();
}

} // namespace Pellory
