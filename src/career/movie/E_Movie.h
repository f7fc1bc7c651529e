#pragma once

#include <cstdint>
#include <string>

#include "career/movie/PremiereTakings.h"
#include "career/whispers/IWhisper.h"
#include "shell/notices/E_Base.h"

// The premiere of the film made from the player's book: the crowd outside the cinema, then the hall, while the screen
// counts up the opening day's box office. Closing it starts the film's run, which the daily step carries on.
class E_Movie : public E_Base, public IWhisper {
public:
    void Start() override;
    void Update() override;
    // While the count is still running, the first tap only completes it.
    void CloseEvent() override;

private:
    // Where the film comes from: the serial, or a book finished before its premiere.
    struct Source {
        int siteId = 0;
        std::int64_t bestPayPerChapter = 0;
        std::string title;
    };
    static Source FilmSource();

    WhisperStage CurrentWhisperStage() const override { return WhisperStage::Movie; }
    std::string WhisperContentReplace(const std::string& text) const override;

    void ShowCount();
    void GoIntoHall(bool fading);
    void OnCloseMovie();
    void StartRun(std::int64_t authorsIncome) const;

    Source source;
    std::int64_t PiaofOnShown = 0;  // The opening day's box office.
    std::int64_t Piaof = 0;         // The author's part of it.
    PremiereTakings::Reel reel;
    bool curtainCalled = false;

    Node startGroup = Bind("obj_start");
    Node presentGroup = Bind("obj_present");
    Text txt_startBookName = Bind("txt_startBookName");
    Text txt_presentBookName = Bind("txt_presentBookName");
    Image img_startCover = Bind("img_startCover");
    Image img_presentCover = Bind("img_presentCover");
    Text txt_author = Bind("txt_author");
    Text txt_director = Bind("txt_director");
    Text txt_piaof = Bind("txt_piaof");
    Text txt_piaofHidden = Bind("txt_piaofHidden");
    Node obj_takings = Bind("obj_takings");
    Particles confetti = Bind("confetti");
    Button btn_close = Bind("btn_close");
};
