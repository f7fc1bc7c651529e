#pragma once

#include "engine/Engine.h"
#include "shell/events/TheMessage.h"

class DagaoEffectPanel;

// The bars of the chapter or draft being written: its planning, then its two halves. The writing loop reports once a
// game hour, and in between the bars crawl toward where they will stand at the next report.
class WritingBars : public Component {
public:
    void Clear();
    // Applies the planning and writing messages, and ignores the rest.
    void OnHandle(const MainPanelMessage& message);
    // Lets a share of a game hour pass.
    void Advance(float hours, bool onRolePage);

    // The idea words that float up while a draft is planned, if they are open.
    void ShowIdeaWords(bool show);
    void CloseIdeaWords();

private:
    void OnGouSi();
    void OnPreGouSi();
    void OnStopPreGouSi();
    void OnStopPreWrite();
    void ShowWritten();
    void OnGouSiProcess(float hours, bool onRolePage);
    void OnPreWriteProcess(float hours);
    bool IdeaWordsAreOpen() const;

    Image img_gouSiProcess = Bind("img_gouSiProcess");
    Image img_preGouSiProcess = Bind("img_preGouSiProcess");
    Image img_writeProcess1 = Bind("img_writeProcess1");
    Image img_preWriteProcess1 = Bind("img_preWriteProcess1");
    Image img_writeProcess2 = Bind("img_writeProcess2");
    Image img_preWriteProcess2 = Bind("img_preWriteProcess2");
    Text txt_writeStatus = Bind("txt_writeStatus");

    Ref<DagaoEffectPanel> dagaoEffectPanel;
    bool startGouSi = false;
    bool startPreWrite = false;
};
