#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/data/models/save_model.h"

namespace Pellory {

/// Which tutorial sessions are finished, and which were under way when the game was last saved.
class TutorialDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "TutoD.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string_view ModelName() const override { return FILE_NAME; }
    bool IsInvalid() const override { return _done.slots.empty() || _current.slots.empty(); }
    void Initialization() override { ClearData(); }
    void Fields(Archive& archive) override;
    void ClearData();

    // Adding a key invalidates these spans.
    std::span<const std::string> DoneTutorialsKey() const { return _done.Keys(); }
    std::span<const std::string> CurrnetTutorialsKey() const { return _current.Keys(); }

    int DoneCounter() const { return _done.count; }
    void AddDoneTutorial(std::string_view id);
    void AddCurrentTutorial(std::string_view id);
    /// -1 when the key is not running.
    int FindCurrentTutorial(std::string_view tutorialKey) const;
    /// The last running key takes the removed one's place.
    void RemoveCurrentTutorial(std::string_view tutorialKey);

private:
    struct KeyList {
        std::span<const std::string> Keys() const { return {slots.data(), static_cast<std::size_t>(count)}; }
        void Add(std::string_view key);
        void FieldsAs(Archive& archive, std::string_view slotsKey, std::string_view countKey);

        std::vector<std::string> slots;
        int count = 0;
    };

    KeyList _done;
    KeyList _current;
};

} // namespace Pellory
