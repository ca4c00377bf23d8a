// The messages of a game shared across machines, as plain data: a type and named fields, each
// a whole number, a text or a byte string. The network layer reads them off the wire (CBOR)
// into this form and every one is checked here against the protocol's table before anything
// acts on it: its type, who may send it, every field present, of its kind and within range,
// and no field the table does not name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The version of the protocol this program speaks; both ends must speak the same.
// 3: the seat's secret in "welcome" and "auth" (a seat is taken back only with it).
inline constexpr int NetProtocolVersion = 3;
// No message on the wire is larger than this, in bytes.
inline constexpr int NetMaxMessageBytes = 4096;
// A copy may send at most this many messages in any one second; more closes its connection.
// A copy without a window plays its computers as fast as the link answers: on a fast link
// (every message sent at once, no wait for the acknowledgement of the one before) that is some
// hundreds of messages a second, which a flood guard must let through; a flood is thousands.
inline constexpr int NetMaxMessagesPerSecond = 2000;

struct TNetValue {
    enum TKind { Int, Text, Bytes } Kind = Int;
    int64_t Number = 0;
    std::string String; // Text or Bytes
    bool operator==(const TNetValue&) const = default;
};

struct TNetMessage {
    std::string Type;
    std::map<std::string, TNetValue> Fields;

    TNetMessage& Set(const std::string& Name, int64_t Number);
    TNetMessage& SetText(const std::string& Name, std::string Text);
    TNetMessage& SetBytes(const std::string& Name, std::string Bytes);
    // A field's value; 0 or empty when it is missing (a checked message has every field).
    int64_t Int(const std::string& Name) const;
    const std::string& Str(const std::string& Name) const;
    bool operator==(const TNetMessage&) const = default;
};

// Who sends a message: a joining copy to the host, or the host to the copies.
enum class TNetSender { Copy, Host };

// Whether Message is one the protocol knows, as Sender may send it; false with the reason
// in Why.
bool CheckNetMessage(const TNetMessage& Message, TNetSender Sender, std::string* Why);

// The join code: CodeLength characters of an alphabet without look-alikes (no 0/O, 1/I/L,
// 2/Z, 5/S, 8/B); typed in either case, with spaces or dashes anywhere.
inline constexpr int JoinCodeLength = 8;
inline constexpr std::string_view JoinCodeAlphabet = "ACDEFGHJKMNPQRTUVWXY34679";
// A code from random bits (the network layer draws them from the system's generator).
std::string MakeJoinCode(uint64_t Bits);
// The code as typed, cleaned (upper case, no spaces or dashes); empty when it cannot be one.
std::string CleanJoinCode(std::string_view Typed);
