#pragma once

#include <span>
#include <string>

#include "game/data/models/save_model.h"
#include "game/data/models/slot_list.h"

namespace Pellory {

/// Which tutorial sessions are finished, and which were under way when the game was last saved.
class TutorialDataModel final : public SaveModel {
public:
    static constexpr std::string_view FILE_NAME = "TutoD.bin";
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string_view ModelName() const override { return FILE_NAME; }
    bool IsInvalid() const override { return _done.Slots().empty() || _current.Slots().empty(); }
    void Initialization() override { ClearData(); }
    void Fields(Archive& archive) override;
    void ClearData() override;

    // Adding a key invalidates these spans.
    std::span<const std::string> DoneTutorialsKey() const { return _done.Entries(); }
    std::span<const std::string> CurrnetTutorialsKey() const { return _current.Entries(); }

    int DoneCounter() const { return _done.Count(); }
    void AddDoneTutorial(std::string_view id);
    void AddCurrentTutorial(std::string_view id);
    /// -1 when the key is not running.
    int FindCurrentTutorial(std::string_view tutorialKey) const { return _current.IndexOf(tutorialKey); }
    /// The last running key takes the removed one's place.
    void RemoveCurrentTutorial(std::string_view tutorialKey);

private:
    static constexpr std::size_t INITIAL_SLOTS = 20;
    static constexpr std::size_t GROWTH = 9;

    SlotList<std::string, GROWTH> _done;
    SlotList<std::string, GROWTH> _current;
};

} // namespace Pellory
