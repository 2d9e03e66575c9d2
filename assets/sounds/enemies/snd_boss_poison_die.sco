; The final boss's death cry.
; loudness -15
$HALL
i "Voice"    0     2.6  -1  190 420 70 $AH $EE 0.85 0.55 9  ; wail
i "Voice"    0.05  2.6  -3  269 590 95 $OH $EH 1.1 0.4 13   ; a second throat, a tritone up
i "Voice"    0     2.8  -2  62 80 30 $AH $OO 0.55 1 20      ; chest
i "Bubbles"  0.8   2    -9  120 700 50                      ; drowning in its own poison
