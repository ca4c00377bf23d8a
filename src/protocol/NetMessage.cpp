/*
 * Builds messages, reads their fields and holds each message against one table of types, senders
 * and ranges. The setters return the message itself, so calls can be chained. The readers do not
 * report a missing field or a wrong kind, so CheckNetMessage has to pass a received message before
 * its values mean anything. A new message type or field needs its entry in the table, or the check
 * refuses it. The last two functions make a join code from bits and bring a typed one to the same
 * form.
 */
#include "protocol/NetMessage.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

// Setting a name again replaces its value and its kind, so a message never holds two fields of one
// name.
TNetMessage& TNetMessage::Set(const std::string& Name, int64_t Number)
{
    Fields[Name] = {TNetValue::Int, Number, {}};
    return *this;
}

TNetMessage& TNetMessage::SetText(const std::string& Name, std::string Text)
{
    Fields[Name] = {TNetValue::Text, 0, std::move(Text)};
    return *this;
}

TNetMessage& TNetMessage::SetBytes(const std::string& Name, std::string Bytes)
{
    Fields[Name] = {TNetValue::Bytes, 0, std::move(Bytes)};
    return *this;
}

int64_t TNetMessage::Int(const std::string& Name) const
{
    const auto It = Fields.find(Name);
    return It == Fields.end() ? 0 : It->second.Number;
}

// The result is a reference, hence the static empty string for a missing field. Otherwise it
// points into the message and lasts only as long as that field does.
const std::string& TNetMessage::Str(const std::string& Name) const
{
    static const std::string None;
    const auto It = Fields.find(Name);
    return It == Fields.end() ? None : It->second.String;
}

namespace {

// A field of the table: its kind and the range of its number, or of its length.
struct TField {
    const char* Name;
    TNetValue::TKind Kind;
    // Both ends are included. Equal ends demand an exact length, as for a digest, which must be 32
    // bytes.
    int64_t Min, Max;
};

struct TType {
    const char* Type;
    // Both are true for the types a copy sends and the host also broadcasts: "move", "commit" and
    // "reveal".
    bool FromCopy, FromHost;
    std::initializer_list<TField> Fields;
};

constexpr int64_t Digest = 32;
constexpr int64_t MaxName = 64;  // bytes of a player's name
constexpr int64_t MaxMoves = 3000; // bytes of a game's move list as text
// Bounds the round numbers too, not only the index of a move.
constexpr int64_t MaxMove = 1000000;

// Every message of the protocol (docs/protocol.md tells their order).
const TType Types[] = {
    // the handshake
    {"challenge", false, true, {{"v", TNetValue::Int, 0, 1000}, {"nonce", TNetValue::Bytes, Digest, Digest}}},
    {"auth", true, false,
     {{"v", TNetValue::Int, 0, 1000}, {"nonce", TNetValue::Bytes, Digest, Digest},
      {"mac", TNetValue::Bytes, Digest, Digest}, {"name", TNetValue::Text, 0, MaxName},
      {"rejoin", TNetValue::Int, 0, 5}, {"person", TNetValue::Int, 0, 1}, {"secret", TNetValue::Bytes, 0, Digest}}},
    {"welcome", false, true,
     {{"mac", TNetValue::Bytes, Digest, Digest}, {"copy", TNetValue::Int, 1, 4}, {"secret", TNetValue::Bytes, Digest, Digest}}},
    {"refused", false, true, {{"why", TNetValue::Text, 1, 200}}},
    // the seats and the start
    {"seat", false, true,
     {{"seat", TNetValue::Int, 1, 5}, {"name", TNetValue::Text, 0, MaxName}, {"copy", TNetValue::Int, 0, 4},
      {"computer", TNetValue::Int, 0, 1}, {"expert", TNetValue::Int, 0, 1}}},
    {"start", false, true,
     {{"professional", TNetValue::Int, 0, 1}, {"players", TNetValue::Int, 1, 5}, {"seed", TNetValue::Bytes, 8, 8},
      {"moves", TNetValue::Text, 0, MaxMoves}, {"throws", TNetValue::Bytes, 0, 8 * 200}}},
    // play: a copy asks, the host orders
    {"move", true, true,
     {{"n", TNetValue::Int, 0, MaxMove}, {"seat", TNetValue::Int, 1, 5}, {"throw", TNetValue::Int, 1, 3},
      {"kind", TNetValue::Int, 0, 7}, {"arg", TNetValue::Int, 0, 12}}},
    {"nack", false, true, {{"n", TNetValue::Int, 0, MaxMove}, {"why", TNetValue::Text, 1, 200}}},
    // the throw's randomness: commit, then reveal
    {"roll", false, true, {{"round", TNetValue::Int, 1, MaxMove}, {"copies", TNetValue::Int, 1, 31}}},
    {"commit", true, true,
     {{"round", TNetValue::Int, 1, MaxMove}, {"copy", TNetValue::Int, 0, 4}, {"hash", TNetValue::Bytes, Digest, Digest}}},
    {"open", false, true, {{"round", TNetValue::Int, 1, MaxMove}}},
    {"reveal", true, true,
     {{"round", TNetValue::Int, 1, MaxMove}, {"copy", TNetValue::Int, 0, 4}, {"value", TNetValue::Bytes, Digest, Digest}}},
    // the dice at rest as the host has them, and a copy's report that its own differ
    {"rest", false, true,
     {{"n", TNetValue::Int, 0, MaxMove}, {"hash", TNetValue::Bytes, Digest, Digest}, {"dice", TNetValue::Bytes, 0, 1200}}},
    {"mismatch", true, false, {{"n", TNetValue::Int, 0, MaxMove}}},
    // people come and go
    {"wait", false, true, {{"seat", TNetValue::Int, 0, 5}}},
    {"end", false, true, {{"why", TNetValue::Text, 1, 200}, {"finished", TNetValue::Int, 0, 1}}},
};

} // namespace

// Why is written only on refusal and may be null. The first rule broken gives the reason.
bool CheckNetMessage(const TNetMessage& M, TNetSender Sender, std::string* Why)
{
    auto Refuse = [Why](std::string Reason) {
        if (Why)
            *Why = std::move(Reason);
        return false;
    };
    const auto It = std::find_if(std::begin(Types), std::end(Types), [&](const TType& T) { return M.Type == T.Type; });
    // The unknown type is the sender's own text, so only its first 20 bytes go into the reason.
    if (It == std::end(Types))
        return Refuse("unknown message \"" + M.Type.substr(0, 20) + "\"");
    if (Sender == TNetSender::Copy ? !It->FromCopy : !It->FromHost)
        return Refuse("\"" + M.Type + "\" may not come from the " + (Sender == TNetSender::Copy ? "copy" : "host"));
    // With the count equal and every field of the table found below, there is no room for an extra
    // one. A "move" with six fields fails here; one with five, of which one is misspelt, fails
    // below as lacking a field.
    if (M.Fields.size() != It->Fields.size())
        return Refuse("\"" + M.Type + "\" has " + std::to_string(M.Fields.size()) + " fields, not "
                      + std::to_string(It->Fields.size()));
    for (const TField& F : It->Fields) {
        const auto V = M.Fields.find(F.Name);
        if (V == M.Fields.end())
            return Refuse("\"" + M.Type + "\" lacks " + F.Name);
        if (V->second.Kind != F.Kind)
            return Refuse("\"" + M.Type + "\": " + F.Name + " is of the wrong kind");
        // Text is measured in bytes, not letters: a name of 64 bytes passes and one of 65 does
        // not, and accented letters in UTF-8 take more than one.
        const int64_t Measure = F.Kind == TNetValue::Int ? V->second.Number : static_cast<int64_t>(V->second.String.size());
        if (Measure < F.Min || Measure > F.Max)
            return Refuse("\"" + M.Type + "\": " + F.Name + " out of range");
    }
    return true;
}

// Writes Bits in base 25, the size of the alphabet, lowest digit first: 27 gives D (2), then C
// (1), then six times A (0). Only the remainder of Bits by 25 to the 8th matters.
std::string MakeJoinCode(uint64_t Bits)
{
    std::string Code;
    for (int k = 0; k < JoinCodeLength; ++k) {
        Code += JoinCodeAlphabet[Bits % JoinCodeAlphabet.size()];
        Bits /= JoinCodeAlphabet.size();
    }
    return Code;
}

std::string CleanJoinCode(std::string_view Typed)
{
    std::string Code;
    for (char c : Typed) {
        if (c == ' ' || c == '-')
            continue;
        // toupper is undefined for negative values other than EOF, which a plain char can hold for
        // bytes above 127; hence the cast to unsigned char.
        const char Upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // One foreign character rejects the whole code; a typed O is not turned into something
        // similar.
        if (JoinCodeAlphabet.find(Upper) == std::string_view::npos)
            return {};
        Code += Upper;
    }
    // The length counts after the separators are gone, so "acde-fghj" passes as ACDEFGHJ.
    return Code.size() == JoinCodeLength ? Code : std::string();
}
