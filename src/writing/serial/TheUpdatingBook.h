#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "writing/serial/BookRuns.h"
#include "writing/serial/SerialDisplay.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/strategy/StrategyTypes.h"

// The writing loop of the running serial: its hours, chapter ends, days and finish.
class TheUpdatingBook : public Component {
public:
    static inline Ref<TheUpdatingBook> S;
    static inline bool Uploading = false;  // A serial is running.
    static inline bool UpWriting = false;  // The writer is at work on a chapter.

    void Awake() override;
    void Update() override;

    // The record while a serial is running, otherwise null. Do not keep it.
    static TheUpdateingBookItem* Running();
    bool HasStrategy(StrategyFunctionType function) const;
    // Words in a chapter on the serial's site; 0 without one.
    int WordsPerChapter() const;
    // Hands the reader count to the statistics and the honours.
    static void ReportReaders(const TheUpdateingBookItem& book);

    // Fills a fresh record, which is the service's own `UpdatingBook`, and starts the serial on BookNet's chosen site.
    static void CreatNewBook(const std::string& name, TheUpdateingBookItem& book);

    // The clock's calls: once a game hour with the new and the previous hour, and once a day after the calendar moved.
    void Updating(int time1, int time2);
    void DayPlus();

    // The next-chapter button: pauses or resumes a chapter, leads through the choices before a new one, or finishes
    // the book at its last chapter.
    void Button_UpDate();
    // Opens the strategy window.
    void Celue();
    // Starts or resumes writing the chapter, and pauses it.
    void CreatConfirm();
    void TakeARest();
    // Takes the inspiration chosen for this chapter from the role and records it.
    void ChnageLight(int lightCut);
    void SetGousiState(bool finishedGousi);

    // Blank before the first serial, and absent once a book has finished.
    std::optional<TheUpdateingBookItem> UpdatingBook = TheUpdateingBookItem{};
    std::map<int, int> Zishu;                    // Words in a chapter, by site id.
    std::vector<StrategyFunctionType> TypeList;  // The strategy effects in force.
    std::array<bool, 15> Celues{};               // The strategy combinations discovered.
    double Needscoer = 0;                        // Inspiration the next chapter needs.
    double DY = 0;                               // Readers gained at the last chapter end.
    double UserGoal = 0;                         // The reader count on the card, which runs toward the true one.
    // The next-chapter button presses itself when the writer next rests: after sleep cut a chapter short, and once
    // in a new scene.
    bool resumeOnRest = true;

private:
    using Serial = TheUpdateingBookItem;

    // The hours of a chapter.
    void SpendThinkingHour(const Serial& book, int speed);
    void WriteOneHour(Serial& book, int speed);
    void StopWriting(const Serial& book);
    void FollowSleep(const Serial& book);
    void ChooseInspiration();

    // The end of a chapter.
    void EndChapter(Serial& book);
    void GainReaders(Serial& book);
    void SetNextInspirationNeed();
    void ScoreChapter(Serial& book);
    void ChargeType(Serial& book);
    void AskToWriteOn(const Serial& book);

    // The day, the start and the finish.
    void PunishSilence(Serial& book);
    void ScoerCount(Serial& book);
    void ReallyFinishBook(Serial& book);

    SerialDisplay display;
    BookRuns runs;
};
