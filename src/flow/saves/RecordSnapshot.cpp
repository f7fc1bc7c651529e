#include "flow/saves/RecordSnapshot.h"

#include <cstdlib>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "records/RoleDataModel.h"

namespace {

using Books = google::protobuf::RepeatedPtrField<RoleData::FinishBookData>;

// A finished book as a save holds it, and the frame the copy was taken in.
struct SharedCopy {
    std::uint64_t bookOnlyId;
    std::int64_t frame;
    std::shared_ptr<const RoleData::FinishBookData> book;
};

// The copies of the last snapshot, by the address of their book in the record. Only the main thread uses them.
std::unordered_map<const RoleData::FinishBookData*, SharedCopy> copies;
int checkEvery = 0;
int snapshotsTaken = 0;

// Takes the finished books out of the record for as long as it lives, so that the rest can be copied without them.
// Both lists are on the heap, so the swaps only exchange their pointers.
class BooksLentOut {
public:
    explicit BooksLentOut(RoleData::BookData& record) : list(*record.mutable_finishbookdatalist()) { list.Swap(&lent); }
    ~BooksLentOut() { list.Swap(&lent); }
    BooksLentOut(const BooksLentOut&) = delete;
    BooksLentOut& operator=(const BooksLentOut&) = delete;

    const Books& Lent() const { return lent; }

private:
    Books& list;
    Books lent;
};

void CheckCopy(const RoleData::FinishBookData& book, const RoleData::FinishBookData& copy) {
    if (book.SerializeAsString() == copy.SerializeAsString()) return;
    engine::Log::Error("完本书《{}》改动时没有标记，存档里的是旧的", book.bookname());
    std::abort();
}

void PutVarint(std::string& out, std::uint64_t value) {
    for (; value >= 0x80; value >>= 7) out.push_back(static_cast<char>(value | 0x80));
    out.push_back(static_cast<char>(value));
}

// The key of a field that holds a message, in the wire format.
constexpr std::uint64_t MessageKey(int fieldNumber) {
    constexpr int lengthDelimited = 2;
    return static_cast<std::uint64_t>(fieldNumber) << 3 | lengthDelimited;
}

}  // namespace

RecordSnapshot::RecordSnapshot(RoleDataModel& model) {
    const std::int64_t now = engine::Frame::Count();
    const bool check = checkEvery > 0 && ++snapshotsTaken % checkEvery == 0;
    std::unordered_map<const RoleData::FinishBookData*, SharedCopy> kept;
    {
        const BooksLentOut books(model.GetBookData());
        google::protobuf::ArenaOptions options;
        options.start_block_size = 64 << 10;
        options.max_block_size = 1 << 20;
        arena = std::make_shared<google::protobuf::Arena>(options);
        auto* copy = google::protobuf::Arena::CreateMessage<RoleData::RoleInfo>(arena.get());
        *copy = model.GetRoleInfo();
        rest = copy;

        finished.reserve(books.Lent().size());
        for (const RoleData::FinishBookData& book : books.Lent()) {
            const auto found = copies.find(&book);
            const bool unchanged = found != copies.end() && found->second.bookOnlyId == book.bookonlyid() &&
                                   !model.FinishBookChangedSince(book, found->second.frame);
            if (unchanged && check) CheckCopy(book, *found->second.book);
            SharedCopy entry =
                unchanged ? found->second
                          : SharedCopy{book.bookonlyid(), now, std::make_shared<const RoleData::FinishBookData>(book)};
            finished.push_back(entry.book);
            kept.emplace(&book, std::move(entry));
        }
    }
    copies = std::move(kept);
}

// The finished books follow the rest as a second piece of its book data, which a reader merges into the first.
std::string RecordSnapshot::Encode() const {
    std::string bytes = rest->SerializeAsString();
    if (finished.empty()) return bytes;
    std::string piece;
    for (const auto& book : finished) {
        PutVarint(piece, MessageKey(RoleData::BookData::kFinishBookDataListFieldNumber));
        PutVarint(piece, book->ByteSizeLong());
        book->AppendToString(&piece);
    }
    PutVarint(bytes, MessageKey(RoleData::RoleInfo::kBookDataFieldNumber));
    PutVarint(bytes, piece.size());
    return bytes += piece;
}

void RecordSnapshot::CheckEvery(int n) {
    checkEvery = n;
}
