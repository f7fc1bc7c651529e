/*
 * Turns the JSON text of a slot's summary and state files into their structs. Each reader builds a
 * Fields over the text, which parses it once and keeps the object, then takes the keys one by one,
 * giving a range where the default does not fit. A number outside its range is clamped and reading
 * goes on, while a missing key or a value of the wrong kind throws SaveError, except for the few
 * keys read with IntOr. A reader returns its struct only when every key has passed, so a caller
 * never receives a half-filled one.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "flow/clock/Main.h"
#include "flow/saves/SlotFolder.h"
#include "flow/saves/StateJson.h"
#include "shell/util/Arithmetic.h"
#include "shell/util/JsonText.h"

namespace StateJson {
namespace {

using Json = nlohmann::json;

constexpr const char* defaultName = "小说家";
constexpr int firstAge = 20;
// The upper bound for ids and for counts that may exceed countLimit; with it the clamp leaves
// every int from the lower bound up unchanged.
constexpr int anyInt = std::numeric_limits<int>::max();
// Bounds far beyond any game, within which the rules' sums and products cannot overflow.
constexpr int countLimit = 100'000;
// Below 2^53, so the limit is exact as a double too, and ToReal and Amounts clamp to the same
// value.
constexpr std::int64_t amountLimit = 1'000'000'000'000'000;

// The keys of one JSON object.
class Fields {
public:
    explicit Fields(std::string_view text) : object(JsonText::Parse(text)) {
        if (!object.is_object()) throw SaveError("内容无法解析");
    }

    int Int(const char* key, int low = 0, int high = countLimit) const { return ToInt(At(key), key, low, high); }
    // A negative sum reads as 0, whereas Amounts keeps negative entries.
    std::int64_t Money(const char* key) const { return std::max<std::int64_t>(ToWhole(At(key), key), 0); }
    double Real(const char* key) const { return ToReal(At(key), key); }

    // For the keys that older saves lack.
    int IntOr(const char* key, int fallback, int high = countLimit) const {
        // The fallback serves a missing key and also one whose value is no number, such as null,
        // where Int would throw. A number that is there is still clamped to 0..high.
        return object.contains(key) && AsNumber(object[key]).is_number() ? Int(key, 0, high) : fallback;
    }

    // Null and the empty text give the fallback.
    std::string Text(const char* key, const char* fallback = "") const {
        const std::string text = ToText(At(key), key);
        return text.empty() ? fallback : text;
    }

    std::vector<int> Ints(const char* key, int low = 0, int high = countLimit) const {
        return List(key, [=](const Json& value) { return ToInt(value, key, low, high); });
    }
    std::vector<std::int64_t> Amounts(const char* key) const {
        return List(key, [=](const Json& value) { return std::clamp(ToWhole(value, key), -amountLimit, amountLimit); });
    }
    std::vector<double> Reals(const char* key) const {
        return List(key, [=](const Json& value) { return ToReal(value, key); });
    }
    std::vector<std::string> Texts(const char* key) const {
        return List(key, [=](const Json& value) { return ToText(value, key); });
    }
    std::vector<bool> Flags(const char* key) const {
        return List(key, [=](const Json& value) {
            // Strict, unlike the numbers: 0, 1 or "true" as text is refused rather than converted.
            if (!value.is_boolean()) Refuse(key);
            return value.get<bool>();
        });
    }

private:
    [[noreturn]] static void Refuse(const char* key) { throw SaveError(fmt::format("{}缺失或有误", key)); }

    const Json& At(const char* key) const {
        // Must come before the lookup: indexing a const JSON object with a key it lacks is
        // undefined behaviour in nlohmann.
        if (!object.contains(key)) Refuse(key);
        return object[key];
    }

    // The converter's return type decides the element type. A null counts as an empty list, since
    // iterating it yields nothing; one bad element refuses the whole list under the list's key.
    template <class Convert>
    std::vector<std::invoke_result_t<Convert, const Json&>> List(const char* key, Convert convert) const {
        const Json& list = At(key);
        if (!list.is_array() && !list.is_null()) Refuse(key);
        std::vector<std::invoke_result_t<Convert, const Json&>> values;
        for (const Json& value : list) values.push_back(convert(value));
        return values;
    }

    // Text is parsed as JSON, so "12" gives the number 12, but "true" gives a boolean. Callers
    // therefore still have to test is_number on the result.
    static Json AsNumber(const Json& value) {
        if (value.is_string()) return JsonText::Parse(value.get_ref<const std::string&>());
        return value.is_number() ? value : Json();
    }
    static double ToReal(const Json& value, const char* key) {
        const Json number = AsNumber(value);
        if (!number.is_number()) Refuse(key);
        return std::clamp<double>(number.get<double>(), -amountLimit, amountLimit);
    }
    static std::int64_t ToWhole(const Json& value, const char* key) {
        const Json number = AsNumber(value);
        if (!number.is_number()) Refuse(key);
        // Fractions are dropped, not rounded: 7.9 becomes 7.
        if (number.is_number_float()) return Arithmetic::Truncate64(number.get<double>());
        if (!number.is_number_unsigned()) return number.get<std::int64_t>();
        // The parser stores non-negative integers as unsigned. One above the int64 maximum would
        // turn negative in the cast, so it is capped first.
        constexpr std::uint64_t highest = std::numeric_limits<std::int64_t>::max();
        return static_cast<std::int64_t>(std::min(number.get<std::uint64_t>(), highest));
    }
    static int ToInt(const Json& value, const char* key, int low, int high) {
        // The value is narrowed to int before the range applies. With the default range, 250000
        // gives 100000 and -3 gives 0.
        return std::clamp(Arithmetic::Saturate(ToWhole(value, key)), low, high);
    }
    // Numbers and booleans become their JSON spelling, so 5 reads as "5" and true as "true"; only
    // objects and arrays are refused.
    static std::string ToText(const Json& value, const char* key) {
        if (value.is_structured()) Refuse(key);
        if (value.is_null()) return "";
        return value.is_string() ? value.get<std::string>() : value.dump();
    }

    Json object;
};

// Extra values are ignored, but a short list throws before the target is touched. A null list,
// which List reads as empty, thus fails for a fixed array though it passes for a vector.
template <class T, size_t Size>
void Fill(std::array<T, Size>& target, const std::vector<T>& values) {
    if (values.size() < Size) throw SaveError("列表长度不足");
    std::copy_n(values.begin(), Size, target.begin());
}

}  // namespace

// The two lower bounds of -1 let backupSlot through; with the default of 0, the backup's summary
// would read as slot 0.
ArchiveMsg ReadSummary(std::string_view text) {
    const Fields file(text);
    return {.roleName = file.Text("roleName", defaultName),
            .saveTime = file.Text("saveTime"),
            .isAutomatic = file.Int("isAutomatic", -1),
            .archiveNum = file.Int("archiveNum", -1),
            .roleMoney = file.Money("roleMoney"),
            .playTime = file.Text("playTime"),
            .title = file.Text("title"),
            .version = file.Text("version")};
}

// Type is not read and stays empty. Lower bounds repair values rather than reject them: an Age of
// 5 becomes 20 and a skill of 0 becomes 1. Days and Moons may be negative.
RoleSaves ReadPerson(std::string_view text) {
    const Fields file(text);
    RoleSaves person;
    person.Name = file.Text("Name", defaultName);
    person.Light = file.Int("Light");
    person.Fans = file.Int("Fans", 0, anyInt);
    person.Money = file.Money("Money");
    Fill(person.Skills, file.Ints("Skills", 1));
    person.Speed = file.Int("Speed", 1);
    person.Day = file.Int("Day", 1, Main::daysPerMonth);
    person.Moon = file.Int("Moon", 1, Main::monthsPerYear);
    person.Guides = file.Ints("Guides", 0, 1);
    person.Age = file.Int("Age", firstAge);
    person.Higest = file.Int("Higest", 0, anyInt);
    person.Level = file.Int("Level");
    person.Enegy = file.Int("Enegy");
    Fill(person.Days, file.Ints("Days", -countLimit));
    Fill(person.Moons, file.Ints("Moons", -countLimit));
    person.Celus = file.Flags("Celus");
    // Passes the struct's own default as the fallback, so a save without this key starts at hour
    // 8.
    person.Houre = file.IntOr("Houre", person.Houre, Main::hoursPerDay - 1);
    return person;
}

// HL and JL are stored as text, and only "T" means true. A JSON true reads as "true" and so gives
// false, as does null; a missing key throws.
HouseSaves ReadHouse(std::string_view text) {
    const Fields file(text);
    return {.HouseLevel = file.Int("HouseLevel"),
            .DeskLevel = file.Int("DeskLevel"),
            .BedLevel = file.Int("BedLevel"),
            .BookcaseLevel = file.Int("BookcaseLevel"),
            .AircontrolLevel = file.Int("AircontrolLevel"),
            .TVLevel = file.Int("TVLevel"),
            .HouseJindu = file.Int("HouseJindu"),
            .JiajuJindu = file.Int("JiajuJindu"),
            .Up = file.Texts("Up"),
            .HL = file.Text("HL") == "T",
            .JL = file.Text("JL") == "T",
            .WorkTimeNoticeControl = file.IntOr("WorkTimeNoticeControl", 0),
            .FansLetterBoxControl = file.IntOr("FansLetterBoxControl", 0),
            .PatControl = file.IntOr("PatControl", 0),
            .RewardShowBoxControl = file.IntOr("RewardShowBoxControl", 0)};
}

CaogaoSaves ReadDraft(std::string_view text) {
    const Fields file(text);
    // The theme and type take the full int range, because clamping an id to countLimit would turn
    // it into a different id.
    CaogaoSaves draft{
        .TTt = file.Int("TTt", 0, anyInt), .TTa = file.Int("TTa", 0, anyInt), .Process = file.Int("Process")};
    Fill(draft.EndNum, file.Ints("EndNum"));
    Fill(draft.NowNum, file.Ints("NowNum"));
    return draft;
}

TheUpdateingBookItem ReadSerial(std::string_view text) {
    const Fields file(text);
    TheUpdateingBookItem book;
    book.Name = file.Text("Name");
    book.TypeId = file.Int("TypeId", 0, anyInt);
    book.ThemeId = file.Int("ThemeId", 0, anyInt);
    book.Hot = file.Real("Hot");
    book.HotNow = file.Real("HotNow");
    Fill(book.Natures, file.Ints("Natures"));
    // These two values go in through Restore instead of by assignment like the fields around them.
    book.Restore(file.Real("Users"), file.Real("Scoer"));
    book.JichuScore = file.Real("JichuScore");
    book.FitScoer = file.Real("FitScoer");
    book.Updateday = file.Real("Updateday");
    book.LightScoer = file.Real("LightScoer");
    book.GoalScoer = file.Real("GoalScoer");
    book.Now = file.Text("Now");
    book.Chapter = file.Int("Chapter");
    book.Rank = file.Real("Rank");
    book.Zishu = file.Int("Zishu", 1);
    book.Light = file.Real("Light");
    book.Total = file.Int("Total");
    Fill(book.Shourus, file.Amounts("Shourus"));
    // The lower bound is the marker itself, so a saved kNoChapterInProgress comes back unchanged;
    // End does the same with kNoEnd.
    book.NowZiShu = file.Int("NowZiShu", TheUpdateingBookItem::kNoChapterInProgress);
    book.Getscoer = file.Int("Getscoer");
    // The file's key starts with a capital, unlike the field. Missing reads as false, and any
    // number above 1 is clamped to 1 and reads as true.
    book.firstScoreUnseen = file.IntOr("FirstScoreUnseen", 0, 1) == 1;
    // A stage beyond kRunEnded is read as kRunEnded, so no sign holds a value past the last one.
    book.Sign1 = file.Int("Sign1", 0, SignStage::kRunEnded);
    book.Sign2 = file.Int("Sign2", 0, SignStage::kRunEnded);
    book.Sign3 = file.Int("Sign3", 0, SignStage::kRunEnded);
    book.Sign4 = file.Int("Sign4", 0, SignStage::kRunEnded);
    book.Sign5 = file.Int("Sign5", 0, SignStage::kRunEnded);
    book.Reward = file.Text("Reward");
    Fill(book.Xiaoshou, file.Reals("Xiaoshou"));
    Fill(book.San, file.Amounts("San"));
    book.Jiang = file.Int("Jiang");
    book.End = file.Int("End", TheUpdateingBookItem::kNoEnd);
    book.Keng = file.Int("Keng");
    return book;
}

}  // namespace StateJson
