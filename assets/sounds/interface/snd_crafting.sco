; The workbench works, for 36 steps.
; loudness -25
$NEAR
i "Rattle"   0     0.18  -6  1500 $SHELL 38 38 0.03 0  ; ratchet
i "Servo"    0.15  0.22  -6  420 900 2300              ; driver
i "Crackle"  0.33  0.26  -5  4400 2600 900 0.2         ; weld
i "Strike"   0.38  0.14  -4  780 $PIPE                 ; hammer
i "Strike"   0.52  0.14  -3  790 $PIPE
