#pragma once

#include <QtGlobal>

// Every place of the state file that the editor reads or writes. All offsets are
// zero-based from the start of the file. Nothing outside these regions is touched.
namespace Region
{

constexpr int CharacterCount = 7;

// Secret character switch: 0 off, 128 on.
constexpr qint64 SecretCharacter = 6491;
constexpr int SecretCharacterOff = 0;
constexpr int SecretCharacterOn = 128;

// Game settings, one byte each.
constexpr qint64 MessageSpeed = 6551;
constexpr qint64 WindowColour = 6552;
constexpr qint64 MenuBackground = 6553;
constexpr qint64 Sound = 6554;

// Gold: three bytes; "Max Gold" writes 15 into each.
constexpr qint64 Gold = 6557;
constexpr int GoldByteCount = 3;

// Character sprite: list row + 1.
constexpr qint64 Sprite = 6560;

// Item slots: 32 pairs of item id and amount.
constexpr qint64 ItemSlots = 6561;
constexpr int ItemSlotCount = 32;
constexpr qint64 itemIdOffset(int index)
{
    return ItemSlots + 2 * index;
}
constexpr qint64 itemAmountOffset(int index)
{
    return ItemSlots + 2 * index + 1;
}

// Party slots: the four members of the active party.
constexpr qint64 PartySlots = 6625;
constexpr int PartySlotCount = 4;
constexpr qint64 partySlotOffset(int index)
{
    return PartySlots + index;
}

// Characters are laid out in 69-byte stretches, one per character.
constexpr qint64 CharacterStride = 69;

// Enabled marker of character n (1 to 7): the byte just before its block.
constexpr qint64 EnabledMarkers = 6629;
constexpr qint64 enabledMarkerOffset(int n)
{
    return EnabledMarkers + CharacterStride * (n - 1);
}

// Character block n (1 to 7): fifteen statistics at block offsets 0 to 27.
constexpr qint64 CharacterBlocks = 6630;
constexpr qint64 characterBlockOffset(int n)
{
    return CharacterBlocks + CharacterStride * (n - 1);
}

// Magic slots of character n (1 to 7): twelve bytes.
constexpr qint64 MagicSlots = 6662;
constexpr int MagicSlotCount = 12;
constexpr qint64 magicSlotOffset(int n, int slotIndex)
{
    return MagicSlots + CharacterStride * (n - 1) + slotIndex;
}

// Enemy record i (0 to 2) of the stored battle: current HP, then maximum HP.
constexpr qint64 EnemyRecords = 8070;
constexpr qint64 EnemyStride = 69;
constexpr int EnemyCount = 3;
constexpr qint64 enemyHpOffset(int i)
{
    return EnemyRecords + EnemyStride * i;
}
constexpr qint64 enemyMaxHpOffset(int i)
{
    return EnemyRecords + EnemyStride * i + 2;
}

} // namespace Region
