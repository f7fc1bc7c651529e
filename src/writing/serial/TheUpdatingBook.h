#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "writing/serial/TheUpdateingBookItem.h"
#include "writing/strategy/StrategyTypes.h"

// The writing loop of the running serial: its hours, chapter ends, days and finish.
class TheUpdatingBook : public Component {
public:
    static inline Ref<TheUpdatingBook> S;
    static inline bool Uploading = false;  // A serial is running.
    static inline bool UpWriting = false;  // The writer is at work on a chapter.

    void Awake() override;

    // The record while a serial is running, otherwise null. Do not keep it.
    static TheUpdateingBookItem* Running();
    bool HasStrategy(StrategyFunctionType function) const;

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
};
