// A shared game's messages on the wire: one CBOR map per binary WebSocket message, the type
// under "t" and every field under its name. Decode takes only what a message can be (a map of
// text keys to whole numbers, texts and byte strings); the table check comes after it.
#pragma once

#include "protocol/NetMessage.h"

#include <QByteArray>
#include <QString>

QByteArray EncodeNetMessage(const TNetMessage& M);
bool DecodeNetMessage(const QByteArray& Bytes, TNetMessage* M, QString* Why);
