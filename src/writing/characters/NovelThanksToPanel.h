#pragma once

#include <string>

#include "shell/panels/PanelBase.h"

// The acknowledgements of a ready-made novel.
class NovelThanksToPanel : public PanelBase {
public:
    void Init(const std::string& writerName, const std::string& bookName, const std::string& url,
              const std::string& referenceType);
};
