/*
 * Turns a TNetMessage into one CBOR map and back. Decoding checks from the outside in: size,
 * syntax, map, number of entries, then entry by entry. A refusal inside the loop leaves M partly
 * filled, so M counts only when the result is true.
 */
#include "net/NetCodec.h"

#include <QCborMap>
#include <QCborValue>

// The type shares the map with the fields, so a field named "t" would replace it.
QByteArray EncodeNetMessage(const TNetMessage& M)
{
    QCborMap Map;
    Map.insert(QStringLiteral("t"), QString::fromStdString(M.Type));
    for (const auto& [Name, V] : M.Fields) {
        const QString Key = QString::fromStdString(Name);
        if (V.Kind == TNetValue::Int)
            Map.insert(Key, static_cast<qint64>(V.Number));
        else if (V.Kind == TNetValue::Text)
            Map.insert(Key, QString::fromStdString(V.String));
        else
            Map.insert(Key, QByteArray::fromStdString(V.String));
    }
    return Map.toCborValue().toCbor();
}

bool DecodeNetMessage(const QByteArray& Bytes, TNetMessage* M, QString* Why)
{
    // Why may be null: the reason is then dropped and the result is still false.
    auto Refuse = [Why](const QString& Reason) {
        if (Why)
            *Why = Reason;
        return false;
    };
    // The size is looked at before the parser runs, so an oversized message costs no parsing.
    if (Bytes.size() > NetMaxMessageBytes)
        return Refuse(QStringLiteral("a message of %1 bytes").arg(Bytes.size()));
    QCborParserError Error;
    const QCborValue Value = QCborValue::fromCbor(Bytes, &Error);
    if (Error.error != QCborError::NoError)
        return Refuse(QStringLiteral("not CBOR: %1").arg(Error.errorString()));
    if (!Value.isMap())
        return Refuse(QStringLiteral("not a map"));
    *M = {};
    // The limit of 16 counts the "t" entry too, which leaves room for 15 fields.
    const QCborMap Map = Value.toMap();
    if (Map.size() > 16)
        return Refuse(QStringLiteral("too many fields"));
    for (auto It = Map.constBegin(); It != Map.constEnd(); ++It) {
        if (!It.key().isString())
            return Refuse(QStringLiteral("a key that is not text"));
        const std::string Key = It.key().toString().toStdString();
        const QCborValue V = It.value();
        if (Key == "t") {
            if (!V.isString())
                return Refuse(QStringLiteral("a type that is not text"));
            M->Type = V.toString().toStdString();
        } else if (V.isInteger()) {
            M->Set(Key, V.toInteger());
        } else if (V.isString()) {
            M->SetText(Key, V.toString().toStdString());
        } else if (V.isByteArray()) {
            M->SetBytes(Key, V.toByteArray().toStdString());
        } else {
            // Floats, booleans, null, arrays and nested maps all end up here.
            return Refuse(QStringLiteral("field %1 of an unknown kind").arg(QString::fromStdString(Key)));
        }
    }
    // Catches both a map without "t" and one whose "t" is an empty text.
    if (M->Type.empty())
        return Refuse(QStringLiteral("no type"));
    return true;
}
