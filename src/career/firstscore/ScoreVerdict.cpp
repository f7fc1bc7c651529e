/*
 * Turns a score into one line for the writer: the number with one decimal, an opening, and an
 * ending in the words for a male or a female writer. The bands are tried from the top, so the
 * first one that fits decides.
 */
#include "career/firstscore/ScoreVerdict.h"

#include "shell/util/Arithmetic.h"

std::string ScoreVerdict(double score, bool toFemaleWriter) {
    const auto say = [&](const char* opening, const char* toMale, const char* toFemale) {
        return Arithmetic::Format(score, "#0.0") + opening + (toFemaleWriter ? toFemale : toMale);
    };
    if (score >= 9) {
        return say("分！\n太棒了！已经是神作的潜质了！保持适当的投入！它一定能成为一个轰动全网的作品。", "", "");
    }
    if (score >= 8) {
        return say("分！\n很不错的评分呢，已经算是一个不错的作品了。", "如果持续投入，就会更上一层楼，获得更多的订阅！",
                   "为了能获得更多读者的认可，请不断努力吧！");
    }
    if (score >= 7) {
        return say("分。\n评分虽然比较一般。", "但是只要在后续更新投入不错的灵感，它一定能成为一个很好的作品！",
                   "但是只要出自您的思路和文笔，我相信它依旧能成为一个很好的作品！");
    }
    // The bound is exclusive here: 4.1 gets these words, while exactly 4 falls to the band below.
    if (score > 4) {
        return say("分。\n唔，好像分数不是很好。", "但是只要积极投入，提高质量，应该还是可以拿到签约的。",
                   "但是以您的水平，拿到签约应该不是什么问题。");
    }
    if (score > 0) {
        return say("分。额，以作者您现在的能力，应该很难在这个网站拿到签约。", "有时，放弃也是一种不错的打算。",
                   "建议您趁早放弃，免得影响您的作品口碑。");
    }
    return "";
}
