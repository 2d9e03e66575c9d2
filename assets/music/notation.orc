; Lets a score write a phrase as notes:
;
;   i "Play"  START UNIT  "Instrument" dB BRIGHTNESS SEMITONES TIMES  "d4:2 a4 | bb4:1 a4! r d3+f3+a3:4"
;
; A note is a letter, s (sharp) or b (flat), and an octave; + joins a chord and r is a rest. After a colon comes the length in UNITs,
; which then holds for the notes that follow. ! plays a note harder and ? softer. Bar lines are only for the reader.
; The phrase is played TIMES times over, SEMITONES higher than written.

giLetters[] fillarray 9, 11, 0, 2, 4, 5, 7

; What stands before and after the first separator.
opcode Split, SS, SS
  SText, SSeparator xin
  iAt strindex SText, SSeparator
  SHead = SText
  STail = ""
  if iAt == 0 then
    SHead = ""
  elseif iAt > 0 then
    SHead strsub SText, 0, iAt
  endif
  if iAt >= 0 && iAt < strlen(SText) - 1 then
    STail strsub SText, iAt + 1
  endif
  xout SHead, STail
endop

opcode MidiNote, i, S
  SNote xin
  iShift = strchar(SNote, 1) == strchar("s") ? 1 : (strchar(SNote, 1) == strchar("b") ? -1 : 0)
  iOctave = strchar(SNote, 1 + abs(iShift)) - strchar("0")
  xout 12 * (iOctave + 1) + giLetters[strchar(SNote, 0) - strchar("a")] + iShift
endop

instr Play
  SInstrument strget p4
  iTime = 0
  iRound = 0
  while iRound < p8 do
    SPhrase strget p9
    iUnits = 1
    while strlen(SPhrase) > 0 do
      SWord, SPhrase Split SPhrase, " "
      if strlen(SWord) > 0 && strchar(SWord) != strchar("|") then
        SChord, SUnits Split SWord, ":"
        if strlen(SUnits) > 0 then
          iUnits strtod SUnits
        endif
        iAccent = (strindex(SChord, "!") > 0 ? 1 : 0) - (strindex(SChord, "?") > 0 ? 1.6 : 0)
        while strlen(SChord) > 0 && strchar(SChord) != strchar("r") do
          SNote, SChord Split SChord, "+"
          ; No player hits two notes quite alike.
          iLevel = p5 + 4 * iAccent + random:i(-1, 1)
          schedule SInstrument, iTime, iUnits * p3 - 0.01, iLevel, MidiNote(SNote) + p7, p6 * (1 + 0.15 * iAccent)
        od
        iTime += iUnits * p3
      endif
    od
    iRound += 1
  od
  turnoff
endin
