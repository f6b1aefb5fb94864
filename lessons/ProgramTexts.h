#pragma once
// The program's texts: what its windows show and say, one home for the
// templates, the menu, the string table, the dialogs and velantrix-cli demo.
// Code page 936 bytes (ProgramTexts.cpp is written in UTF-8 and compiled
// through the build's code page 936 conversion).

// ---------------------------------------------------------------- every dialog

extern const char DialogFontName[];

// ---------------------------------------------------------------- the main window

extern const char MainWindowCaption[];
extern const char PrivateKeyLabel[];
extern const char PublicKeyXLabel[];
extern const char PublicKeyYLabel[];

// The menu bar and the system menu's About item (string table).
extern const char StandardTestItem[];
extern const char KeyDistributionItem[];
extern const char HybridEncryptionItem[];
extern const char AboutItem[];
// The system menu item that opens the Lab, before the separator and About.
extern const char LabItem[];

// ---------------------------------------------------------------- the About box

extern const char AboutCaption[];
extern const char AboutVersionText[];
extern const char AboutPurposeText[];
extern const char OkButton[];

// ---------------------------------------------------------------- key distribution

extern const char KeyTransportCaption[];
extern const char UserNameLabel[];
extern const char StartTransferButton[];
extern const char ServerStatusText[];
// What a screen reader adds to the two name boxes, which share one label.
extern const char FirstUserDescription[];
extern const char SecondUserDescription[];
// printf format: sender, receiver, K's x and y, sender, k.
extern const char TransferMessageFormat[];

// ---------------------------------------------------------------- hybrid encryption

extern const char HybridCaption[];
extern const char Key1Label[];
extern const char Key2Label[];
extern const char PlainLabel[];
extern const char Key1EncryptedLabel[];
extern const char Key2EncryptedLabel[];
extern const char Key1DecryptedLabel[];
extern const char Key2DecryptedLabel[];
extern const char CipherHexLabel[];
extern const char DecryptedLabel[];
extern const char Encrypt3DesButton[];
extern const char Decrypt3DesButton[];
extern const char EncryptKeysButton[];
extern const char DecryptKeysButton[];

// Message boxes; a file's path follows the file texts (RecordMissingHint after it).
extern const char KeyLengthText[];
extern const char PlainTooLongText[];
extern const char DesKeyFileText[];
extern const char NotCreatedText[];
extern const char RecordMissingText[];
extern const char RecordMissingHint[];
// A file that could not be written whole: the text, its path, the reason, KeptHint.
extern const char DesKeyWriteText[];
extern const char WriteFailedText[];
extern const char KeptHint[];
// The drive C: directory locked by another run, or not lockable: the text, its path, then
// DriveBusyHint or the reason.
extern const char DriveBusyText[];
extern const char DriveBusyHint[];
extern const char DriveLockText[];
// Why a write failed, for the usual errno values; null for any other.
const char* WriteReasonText(int error);

// ---------------------------------------------------------------- both demonstration dialogs

// When the main window has no keys yet.
extern const char KeysNotMadeText[];
