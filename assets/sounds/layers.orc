; The layers that every effect is built from. Each takes a start, a length and a level in dB, then what its comment
; lists. They are matched in strength, so the levels in a score are the balance that is heard.

ksmps = 16

gaLeft init 0
gaRight init 0
giCosine ftgen 0, 0, 16384, 11, 1

; The modes of each material, as multiples of the lowest.
giPlate ftgen 1, 0, -8, -2, 1, 1.59, 2.14, 2.65, 3.51, 4.83, 6.27, 8.41
giWood ftgen 2, 0, -8, -2, 1, 1.47, 2.09, 2.56, 3.38, 4.21, 5.63, 7.12
giBell ftgen 3, 0, -8, -2, 1, 1.004, 2, 2.76, 3.01, 4.07, 5.4, 6.8
giPipe ftgen 4, 0, -8, -2, 1, 1.007, 2.756, 2.78, 5.404, 5.45, 8.93, 13.34
giShell ftgen 5, 0, -8, -2, 1, 1.31, 1.83, 2.41, 2.77, 3.49, 4.36, 5.2
giDrum ftgen 6, 0, -8, -2, 1, 1.12, 1.43, 1.94, 2.3, 2.92, 3.6, 4.65
; For each material: how much faster its high modes die, and how much of the blow is plain noise.
giDamping[] fillarray 0, 0.35, 0.9, 0.7, 0.4, 0.7, 0.5
giGrit[] fillarray 0, 0.7, 1.3, 0.15, 0.4, 1.5, 0.8

; The three formants of oo, oh, ah, eh and ee.
giFormant1 ftgen 0, 0, -6, -2, 320, 480, 760, 560, 300, 300
giFormant2 ftgen 0, 0, -6, -2, 720, 860, 1220, 1800, 2300, 2300
giFormant3 ftgen 0, 0, -6, -2, 2400, 2500, 2600, 2650, 3100, 3100

opcode Send, 0, a
  aIn xin
  aIn *= ampdb(p4)
  gaLeft += aIn
  gaRight += aIn
endop

; Rises for the given share of the note, then dies away by its end.
opcode Shape, a, i
  iShare xin
  iRise = max(p3 * iShare, 0.0008)
  aShape transeg 0, iRise, 1.5, 1, p3 - iRise, -5.5 + 3 * iShare, 0
  xout aShape
endop

; Noise of the same strength whatever its band. The width is a share of the centre.
opcode Band, a, ki
  kCentre, iWidth xin
  kWidth = min(kCentre * iWidth, 12000)
  aNoise trirand 1
  aBand butbp aNoise, kCentre, kWidth
  aBand butlp aBand, min(kCentre * 2 + kWidth, 16000)
  xout aBand * sqrt(22050 / kWidth)
endop

; Lengthens a loop's layer so that its end fades out under its own start.
opcode Overlap, a, 0
  iOverlap = 0.25
  iLoop = p3
  p3 += iOverlap
  aFade linseg 0, iOverlap, 1, iLoop - iOverlap, 1, iOverlap, 0
  xout aFade
endop

opcode Modes, a, iii
  iPitch, iMaterial, iMode xin
  iRatio table iMode, iMaterial
  iLevel = iPitch * iRatio < 15000 ? random:i(0.6, 1) / iRatio ^ 0.55 : 0
  aDecay expon 1, p3 / iRatio ^ giDamping[iMaterial], 0.001
  aSum oscili aDecay * iLevel, iPitch * iRatio * random:i(0.997, 1.003), -1, iMode % 2 / 2
  if iMode < 7 then
    aSum += Modes(iPitch, iMaterial, iMode + 1)
  endif
  xout aSum
endop

; The weight of a blow: a falling sine. From Hz, to Hz, drive.
instr Thump
  aPitch transeg p5, p3, -9, p6
  Send tanh(oscili:a(Shape(0.01), aPitch) * p7) * 0.55 / tanh(p7)
endin

; Air, hiss and scrape. From Hz, to Hz, width, share of rise.
instr Noise
  Send Band(expon:k(p5, p3, p6), p7) * Shape(p8)
endin

; A blow on something that rings. Hz, material.
instr Strike
  aGrit = Band(min(p5 * 4, 7000), 1.6) * expon:a(giGrit[p6], min(p3, 0.05), 0.002)
  Send (Modes(p5, p6, 0) * 0.6 + aGrit) * linseg:a(0, 0.0004, 1, p3 - 0.0004, 0.6)
endin

; Pieces coming down, ever fewer and fainter. Lowest Hz, highest Hz, material, how many, seconds of ring.
instr Scatter
  iPiece = 0
  while iPiece < p8 do
    iLate = ((iPiece + random:i(0, 0.9)) / p8) ^ 1.4
    schedule "Strike", p3 * iLate, p9, p4 - 16 * iLate - random:i(0, 5), p5 * (p6 / p5) ^ random:i(0, 1), p7
    iPiece += 1
  od
  turnoff
endin

; A ratchet or chain. Hz, material, blows a second at first and at last, seconds of ring, dB gained by the end.
instr Rattle
  iTime = 0
  while iTime < p3 - 0.001 do
    iLate = iTime / p3
    schedule "Strike", iTime, p9, p4 + p10 * iLate - random:i(0, 4), p5 * random:i(0.95, 1.05), p6
    iTime += 1 / (p7 + (p8 - p7) * iLate)
  od
  turnoff
endin

; Snow, sparks and fire. Hz, grains a second at first and at last, share of rise.
instr Crackle
  aGrains dust2 1, expon:k(p6, p3, p7)
  aBand butbp aGrains, p5 * (1 + randh:k(0.4, 180)), p5
  Send butlp(aBand, min(p5 * 3, 15000)) * Shape(p8) * 1.2 * (sr / p5) ^ 0.75
endin

; Energy: a gliding FM pair. From Hz, to Hz, ratio, index, share of rise.
instr Zap
  aShape Shape p9
  kPitch transeg p5, p3, -4 + 5 * p9, p6
  Send foscili(aShape * 0.7, kPitch, 1, p7, p8 * (0.25 + 0.75 * k(aShape)))
endin

; The machines' singing voice: a glassy, slowly beating note. MIDI note, brightness.
instr Chime
  iPitch = cpsmidinn(p5)
  kIndex expon p6, p3, p6 / 40
  aBody foscili 0.45, iPitch, 1, 2, kIndex
  aTwin foscili 0.25, iPitch * 1.005, 1, 1, kIndex
  aTine oscili expon:a(0.2, 0.12, 0.005), iPitch * 4.16
  Send (aBody + aTwin + aTine) * Shape(0.005)
endin

; A wide, brassy note. MIDI note, share of rise, brightest Hz.
instr Horn
  iPitch = cpsmidinn(p5)
  aShape = Shape(p6) ^ 0.7 * ampdb(p4)
  kOpen = iPitch + p7 * k(aShape) / ampdb(p4)
  aMiddle vco2 0.5, iPitch
  gaLeft += butlp(aMiddle + vco2(0.5, iPitch * 0.994, 0, 0, 0.3), kOpen) * aShape
  gaRight += butlp(aMiddle + vco2(0.5, iPitch * 1.007, 0, 0, 0.7), kOpen) * aShape
endin

; A small motor, or a hinge. From Hz, to Hz, Hz of its housing.
instr Servo
  kPitch = transeg:k(p5, p3, -2, p6) * (1 + randi:k(0.025, 45))
  aTeeth = vco2(1, kPitch, 2, 0.2) * (0.75 + oscili:a(0.25, kPitch / 5.3))
  aHousing = butbp(aTeeth, p7, p7 / 3) + butbp(aTeeth, p7 * 2.3, p7 / 2) * 0.8 + butlp(aTeeth, p7) * 0.15
  Send (aHousing * 1.3 + Band(p7 * 2, 1) * 0.12) * linen:a(1, p3 * 0.15, p3, p3 * 0.35)
endin

; A creature. Hz at the start, a third of the way and the end; vowel at the start and end; formant scale (small is a big
; throat); roughness from 0 to 1; clicks a second of its trill.
instr Voice
  kPitch = expseg:k(p5, p3 / 3, p6, p3 * 2 / 3, p7) * (1 + randi:k(0.01 + 0.06 * p11, 55) + oscili:k(0.015, 7))
  aCords = vco2(1, kPitch) * (1 + oscili:a(p11 * 0.8, kPitch / 2)) + trirand:a(0.05 + 0.4 * p11)
  kVowel line p8, p3, p9
  aThroat = butbp(aCords, tablei:k(kVowel, giFormant1) * p10, 130 * p10)
  aThroat += butbp(aCords, tablei:k(kVowel, giFormant2) * p10, 170 * p10) * 1.2
  aThroat += butbp(aCords, tablei:k(kVowel, giFormant3) * p10, 300 * p10)
  aThroat balance butlp(aThroat, 3200 * p10), oscili:a(0.7, 440), 30
  aTrill = 1 - 0.8 * tone(phasor:a(p12 * line:k(1.15, p3, 0.8)), 400)
  aRasp butlp tanh(aThroat * (0.9 + p11)), 3600 * p10
  Send aRasp * aTrill * transeg:a(0, p3 * 0.1, -2, 1, p3 * 0.4, 0, 0.85, p3 * 0.5, -1.5, 0)
endin

instr Bubble
  Send oscili:a(Shape(0.08), expon:a(p5, p3, p5 * 1.9))
endin

; Something wet. Lowest Hz, highest Hz, how many.
instr Bubbles
  iBubble = 0
  while iBubble < p7 do
    iLate random 0, 1
    iPitch = p5 * (p6 / p5) ^ random:i(0, 1)
    schedule "Bubble", p3 * iLate, 0.02 + 18 / iPitch, p4 - 10 * iLate - random:i(0, 6), iPitch
    iBubble += 1
  od
  turnoff
endin

; Burning gas: ragged noise that darkens as it dies. From Hz, to Hz, share of rise.
instr Blast
  kCutoff transeg p5, p3, -7 + 9 * p7, p6
  aRoar = butlp(pinker(), kCutoff) * (1 + randi:a(0.55, 38))
  Send tanh(aRoar * 7 * Shape(p7))
endin

; For loops: a motor or mains hum. Hz, cutoff Hz, throbs a second, their depth. Both rates must fit the loop whole.
instr Drone
  aFade Overlap
  aThrob = 1 - p8 * (0.5 + oscili:a(0.5, p7))
  aWave gbuzz 1, p5, int(min(p6 * 2.5, 12000) / p5), 1, 0.93, giCosine
  aWave = butlp(aWave, p6) + butbp(aWave, p6, p6 / 5)
  Send tanh(aWave * 3) * aThrob * aFade
endin

; For loops: moving air, different in each ear. Hz, width, gusts a second, their depth.
instr Air
  aFade = sqrt(Overlap()) * ampdb(p4)
  kGust oscili p8, p7, -1, random:i(0, 1)
  kCentre = p5 * (1 + kGust * 0.35 + randi:k(p8 * 0.1, 1.3))
  aLevel = aFade * a(1 + kGust * 0.7)
  gaLeft += Band(kCentre, p6) * aLevel
  gaRight += Band(kCentre * 1.04, p6) * aLevel
endin

; Sends the layers out, through a room. Size, wet dB, tone Hz, drive. Last in the file, so that it hears them all.
instr Room
  aLeft buthp gaLeft, 32
  aRight buthp gaRight, 32
  if p7 > 0 then
    aLeft = tanh(aLeft * p7) / p7
    aRight = tanh(aRight * p7) / p7
  endif
  denorm aLeft, aRight
  aWetLeft, aWetRight reverbsc buthp(aLeft, 140), buthp(aRight, 140), p4, p6
  outs butlp(aLeft, 13000) + aWetLeft * ampdb(p5), butlp(aRight, 13000) + aWetRight * ampdb(p5)
  clear gaLeft, gaRight
endin
