; The bug walker winds up and bites.
; loudness -22
$NEAR
i "Voice"   0    0.22  0   230 340 440 $AH $EE 1.3 0.8 42  ; snarl
i "Noise"   0    0.16  -9  900 2800 0.8 0.7                ; lunge
i "Rattle"  0.1  0.05  -1  900 $SHELL 40 40 0.06 0         ; jaws
