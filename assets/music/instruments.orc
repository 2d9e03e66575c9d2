; The band that plays all six pieces. Each instrument takes a start, a length, a level in dB, a MIDI note and a
; brightness from 0 to 1, and has its own place between the loudspeakers and its own share of the hall and the echo.

ksmps = 64

gaLeft init 0
gaRight init 0
gaHallLeft init 0
gaHallRight init 0
gaEcho init 0

opcode Mix, 0, aaii
  aLeft, aRight, iHall, iEcho xin
  gaLeft += aLeft
  gaRight += aRight
  gaHallLeft += aLeft * iHall
  gaHallRight += aRight * iHall
  if iEcho > 0 then
    gaEcho += (aLeft + aRight) * iEcho
  endif
endop

; Pan is -1 to 1.
opcode Place, 0, aiii
  aIn, iPan, iHall, iEcho xin
  iAngle = (limit(iPan, -1, 1) + 1) * $M_PI / 4
  Mix aIn * (ampdb(p4) * cos(iAngle)), aIn * (ampdb(p4) * sin(iAngle)), iHall, iEcho
endop

; Dies away over the given seconds, whatever the note's written length.
opcode Ring, a, i
  iSeconds xin
  p3 = iSeconds
  aRing transeg 0, 0.002, 0, 1, iSeconds - 0.002, -5, 0
  xout aRing
endop

; Holds for the note's written length and is released after it.
opcode Hold, a, ii
  iAttack, iRelease xin
  iLength = p3
  iRise = min(iAttack, iLength * 0.7)
  p3 += iRelease
  aHold transeg 0, iRise, -1, 1, iLength - iRise, 0, 0.85, iRelease, -3, 0
  xout aHold
endop

; Vibrato that comes in once the note has settled.
opcode Sung, k, i
  iDepth xin
  kDepth linseg 0, 0.25, 0, 0.6, iDepth
  xout cpsmidinn(p5) * (1 + oscili:k(kDepth, random:i(4.7, 5.4)))
endop

; Slow, wide strings.
instr Pad
  aHold Hold 1.6, 2
  iPitch = cpsmidinn(p5)
  kOpen = (350 + iPitch + 2600 * p6) * (0.4 + 0.6 * k(aHold)) * (1 + oscili:k(0.2, random:i(0.08, 0.2)))
  aMiddle vco2 0.35, iPitch, 0, 0, random:i(0, 1)
  aLeft vco2 0.5, iPitch * random:i(0.994, 0.997), 0, 0, random:i(0, 1)
  aRight vco2 0.5, iPitch * random:i(1.003, 1.006), 0, 0, random:i(0, 1)
  aHold *= ampdb(p4)
  Mix butlp(aLeft + aMiddle, kOpen) * aHold, butlp(aRight + aMiddle, kOpen) * aHold, 0.6, 0
endin

; Far voices, from "oo" to "ah".
instr Choir
  aHold Hold 0.9, 1.3
  kPitch Sung 0.006
  aCords = vco2(1, kPitch * (1 + randi:k(0.004, 3, random:i(0, 1)))) + vco2(1, kPitch * 1.004) + trirand:a(0.25)
  aThroat = butbp(aCords, 380 + 380 * p6, 190) + butbp(aCords, 780 + 420 * p6, 200) * 0.7 + butbp(aCords, 2700, 300) * 0.3
  Place aThroat * aHold, random:i(-0.6, 0.6), 1, 0
endin

; A round, held bass with enough overtones for a phone's loudspeaker.
instr Bass
  aHold Hold 0.03, 0.25
  iPitch = cpsmidinn(p5)
  aString butlp vco2:a(0.7, iPitch), expseg:k(300 + 900 * p6, 0.7, 190 + 300 * p6)
  Place (aString + oscili:a(0.45, iPitch, -1, 0.5)) * aHold, 0, 0.05, 0
endin

; The facility's pulse: a short, snarling sequencer note.
instr Pulse
  aHold Hold 0.003, 0.05
  iPitch = cpsmidinn(p5)
  aWave = vco2(0.6, iPitch) + vco2(0.4, iPitch * 1.004, 2, 0.35)
  aWave lowpass2 aWave, expseg:k(iPitch * 2 + 300 + 3600 * p6, 0.16, iPitch * 2 + 100), 2.5
  Place tanh(aWave * (1 + 2 * p6)) * aHold * expseg:a(1, 0.3, 0.4), 0, 0.1, 0.04
endin

; The hero's voice: a glassy FM bell.
instr Glass
  aRing Ring 2.2 + p3 * 0.6
  iPitch = cpsmidinn(p5)
  kIndex expon 0.4 + 2 * p6, 2, 0.15
  aBell = foscili(0.6, iPitch, 1, 2, kIndex) + oscili:a(0.3, iPitch * 1.003)
  aBell += oscili:a(expon:a(0.1 + 0.2 * p6, 0.3, 0.004), iPitch * 4.17)
  Place aBell * aRing, (p5 - 74) / 40, 0.7, 0.25
endin

; A warm tine piano.
instr Keys
  aHold Hold 0.004, 0.5
  iPitch = cpsmidinn(p5)
  aTone foscili 0.8, iPitch, 1, 1, expon:k(0.7 + 2 * p6, 1.5, 0.35)
  aTone += oscili:a(expon:a(0.12 * p6 + 0.01, 0.1, 0.003), iPitch * 7)
  Place aTone * aHold * expon:a(1, 2.5, 0.2) * (0.9 + oscili:a(0.1, 4.2)), (p5 - 62) / 30, 0.35, 0.05
endin

; A plucked string.
instr Harp
  aRing Ring 1.3
  iPitch = cpsmidinn(p5)
  aString butlp vco2:a(1, iPitch, 2, 0.28), expseg:k(iPitch * 2 + 4500 * p6, 0.3, iPitch * 1.5)
  Place aString * aRing * 0.8, random:i(-0.55, 0.55), 0.45, 0.22
endin

; A breathy low flute.
instr Flute
  aHold Hold 0.12, 0.3
  kPitch Sung 0.006
  aTone foscili 0.7, kPitch, 1, 1, (0.4 + p6) * k(aHold)
  aBreath butbp trirand:a(expseg:k(2.2, 0.2, 0.8, 9, 0.8)), kPitch * 2, 260
  Place (aTone + aBreath) * aHold, -0.2, 0.6, 0.12
endin

; A bowed cello.
instr Cello
  aHold Hold 0.3, 0.45
  aString = vco2(1, Sung(0.007)) + trirand:a(0.06)
  aBody = butlp(aString, 500 + 1700 * p6 * k(aHold)) * 0.6 + butbp(aString, 290, 140) * 0.6 + butbp(aString, 1400, 500) * 0.3
  Place aBody * aHold, 0.25, 0.5, 0
endin

; Brass, for stabs and for the theme at full cry.
instr Brass
  aHold Hold 0.025, 0.16
  kPitch = Sung(0.005) * expseg:k(0.985, 0.06, 1, 9, 1)
  iTop = cpsmidinn(p5) * 2 + 4200 * p6
  kOpen expseg iTop / 4, 0.05, iTop, 0.4, iTop * 0.6, 9, iTop * 0.6
  aMiddle vco2 0.45, kPitch
  aLeft butlp aMiddle + vco2(0.4, kPitch * 0.995, 0, 0, 0.3), kOpen
  aRight butlp aMiddle + vco2(0.4, kPitch * 1.005, 2, 0.4), kOpen
  aHold *= ampdb(p4)
  Mix aLeft * aHold, aRight * aHold, 0.35, 0.07
endin

; A tooth of the music box's comb, and the pin that plucks it.
instr Comb
  aRing Ring limit(2.6 - (p5 - 60) * 0.045, 0.9, 3)
  iPitch = cpsmidinn(p5) * random:i(0.998, 1.002)
  aTooth = oscili:a(0.7, iPitch) + oscili:a(0.18, iPitch * 1.003) + oscili:a(expon:a(0.15, 0.6, 0.01), iPitch * 2)
  aTooth += oscili:a(expon:a(0.1 + 0.3 * p6, 0.25, 0.003), min(iPitch * 6.27, 15000))
  aPin butbp trirand:a(1) * expon:a(0.9, 0.012, 0.01), 3400, 3000
  Place (aTooth + aPin) * aRing, 0, 0.3, 0
endin

; A girder struck far away.
instr Girder
  aRing Ring 1 + 4 * (1 - p6)
  iPitch = cpsmidinn(p5)
  aSteel = foscili(0.5, iPitch, 1, 1.414, expon:k(3, 1.5, 0.5)) + oscili:a(0.25, iPitch * 2.76) + oscili:a(0.3, iPitch)
  Place aSteel * aRing, random:i(-0.7, 0.7), 1.3 - p6, 0.15
endin

; Kick, heartbeat or tom, by its note.
instr Drum
  aRing Ring 0.6 - 0.3 * p6
  iPitch = cpsmidinn(p5)
  aSkin oscili 1, transeg:a(iPitch * (1.7 + 2 * p6), 0.12, -6, iPitch)
  aStick butbp trirand:a(1) * expon:a(0.4 + 2 * p6, 0.04, 0.02), 500 + 2000 * p6, 1500
  Place tanh((aSkin + aStick) * aRing * 1.8), max(p5 - 40, 0) / 25, 0.12 + max(p5 - 38, 0) / 40, 0
endin

instr Snare
  aRing Ring 0.26
  aWires butbp trirand:a(2.6), 1800 + 2200 * p6, 4500
  aSkin oscili expon:a(0.8, 0.1, 0.08), transeg:a(290, 0.05, -4, cpsmidinn(p5))
  Place tanh((aWires + aSkin) * aRing * 1.4), -0.1, 0.3, 0
endin

; A closed hat, or with more brightness an open one or a cymbal.
instr Hat
  aRing Ring 0.06 + 2.6 * p6 ^ 3
  aMetal = trirand:a(1.6) + foscili(0.35, cpsmidinn(p5) * 8, 1, 1.483, 7)
  Place butlp(buthp(aMetal, 6500 - 3000 * p6), 11000) * aRing, 0.35, 0.15 + 0.3 * p6, 0
endin

; Air in the ducts, whistling on its note as it comes and goes.
instr Draught
  aSwell = oscili:a(1, 0.5 / p3) ^ 2 * ampdb(p4)
  kCentre = cpsmidinn(p5) * (1 + oscili:k(0.3 * p6, 0.5 / p3))
  aLeft butbp trirand:a(9), kCentre, kCentre * (0.05 + p6)
  aRight butbp trirand:a(9), kCentre, kCentre * (0.05 + p6)
  Mix butlp(aLeft, kCentre * 3) * aSwell, butlp(aRight, kCentre * 3) * aSwell, 0.6, 0
endin

; A rush that climbs three octaves from its note into the next bar.
instr Riser
  aSwell transeg 0, p3 - 0.03, 3, 1, 0.03, 0, 0
  kCentre expon cpsmidinn(p5), p3, cpsmidinn(p5) * 8
  aRush = butbp(trirand:a(3), kCentre * 2, kCentre) + butlp(vco2:a(0.25 * p6, kCentre / 2), 2500)
  Place aRush * aSwell, 0, 0.7, 0.1
endin

; Sends the band out. Hall size, hall dB, seconds between echoes. After the instruments, so that it hears them all.
instr Hall
  denorm gaEcho, gaHallLeft, gaHallRight
  aEchoRight init 0
  aEchoLeft delay butlp(gaEcho + aEchoRight * 0.5, 2600), p6
  aEchoRight delay aEchoLeft * 0.7, p6
  aWetLeft, aWetRight reverbsc buthp(gaHallLeft + aEchoLeft, 160), buthp(gaHallRight + aEchoRight, 160), p4, 5500
  outs buthp(gaLeft + aEchoLeft + aWetLeft * ampdb(p5), 30), buthp(gaRight + aEchoRight + aWetRight * ampdb(p5), 30)
  clear gaLeft, gaRight, gaHallLeft, gaHallRight, gaEcho
endin
