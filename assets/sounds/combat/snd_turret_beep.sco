; The beep of a broken friendly turret.
; loudness -31
$NEAR
i "Chime"    0     0.1   -3   81 2            ; two falling notes
i "Chime"    0.08  0.16  -4   75 2
i "Crackle"  0     0.1   -17  3800 400 100 0  ; a bad contact
