#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gen4/ZyGen4Types.h"
#include "platform/Event.h"

class TZyGen4;

// One set-up the instrument received, and what made it differ from the one
// before it.
struct TZyGen4SetupStep {
    enum TCause : int32_t {
        scChange,  // a change of the fields below
        scFile,    // a settings file was opened
        scClient,  // a remote client's message
    };

    std::vector<uint8_t> record;  // TZyGen4::SetupRecord
    TCause cause = scChange;
    std::string file;  // scFile: the file's name, without its folder
    // The fields that differ from the step before (ChangedSetupFields),
    // without the reference clock's; empty for the first step.
    std::vector<std::string> fields;
    // For a channel whose output is off, the mode it would start with, as
    // the host told (ArmedMode); ZGMdC_off when it did not.
    TZyGen4ModesCommon armed[2] = {ZGMdC_off, ZGMdC_off};
};

// The history of the set-ups the instrument received, for undo and redo.
// After every update cycle (AfterUpdate) the set-up just sent becomes a new
// step unless it equals the current one; a step after an undo drops the
// steps that could have been redone. The reference clock is no part of a
// step: it belongs to the bench the instrument runs on (the program's
// options), so a change of the clock alone makes no step, and an undo keeps
// the clock the generator runs on.
class TZyGen4SetupHistory {
  public:
    static constexpr std::size_t kCapacity = 100;

    // Listens to gen's AfterUpdate; gen must outlive the history, or the
    // history goes first.
    explicit TZyGen4SetupHistory(TZyGen4& gen);
    TZyGen4SetupHistory(const TZyGen4SetupHistory&) = delete;
    TZyGen4SetupHistory& operator=(const TZyGen4SetupHistory&) = delete;

    // While it lives, the steps recorded are named as an open of `file`.
    class TFileScope {
      public:
        TFileScope(TZyGen4SetupHistory* history, std::string file);
        ~TFileScope();
        TFileScope(const TFileScope&) = delete;
        TFileScope& operator=(const TFileScope&) = delete;

      private:
        TZyGen4SetupHistory* history_;
        std::string saved_;
    };
    // While it lives, the set-ups recorded make one step: the first is
    // recorded as usual, each later one replaces it, and one equal to the
    // step before takes it back. A played step list is undone as one step.
    class TMergeScope {
      public:
        explicit TMergeScope(TZyGen4SetupHistory* history);
        ~TMergeScope();
        TMergeScope(const TMergeScope&) = delete;
        TMergeScope& operator=(const TMergeScope&) = delete;

      private:
        TZyGen4SetupHistory* history_;
    };
    // Asked for every step recorded: true while a remote client's message
    // runs, which names the step.
    std::function<bool()> ClientMessage;
    // Asked for every step recorded: the mode an output that is off would
    // start with (channel 0 for A, 1 for B), kept with the step.
    std::function<TZyGen4ModesCommon(int channel)> ArmedMode;
    // Asks ArmedMode again for the current step, after the host changed its
    // choice with the step (an open shows the file's modes after its cycle).
    void ArmCurrent();

    bool CanUndo() const { return pos_ > 0; }
    bool CanRedo() const { return pos_ + 1 < steps_.size(); }
    // The step Undo takes back and the one Redo brings again; null when none.
    const TZyGen4SetupStep* UndoStep() const;
    const TZyGen4SetupStep* RedoStep() const;
    // Puts the set-up before the current step (Undo) or after it (Redo) into
    // the generator, outputs as they were then, with AutoUpdate held; setting
    // it back runs one cycle when it was on. False when there is no such step.
    bool Undo();
    bool Redo();

    const std::vector<TZyGen4SetupStep>& Steps() const { return steps_; }
    // The index of the step the generator was last brought to.
    std::size_t Position() const { return pos_; }
    void Clear();

    // Fired when a step was recorded or the position moved.
    TEvent<> OnChange;

  private:
    void Record();
    // Within a merge scope: `record` replaces the scope's step.
    void Merge(std::vector<uint8_t> record);
    // The fields that differ between two records, the clock's left out.
    static std::vector<std::string> StepFields(const std::vector<uint8_t>& before,
                                               const std::vector<uint8_t>& after);
    void Apply(std::size_t index);

    TZyGen4& gen_;
    std::vector<TZyGen4SetupStep> steps_;
    std::size_t pos_ = 0;
    std::string file_;                   // the file being opened, or empty
    int merging_ = 0;                    // merge scopes alive
    std::optional<std::size_t> merged_;  // the step they record into
    TSubscription afterUpdate_;
};
