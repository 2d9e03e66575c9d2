; An advert screen's reward box opens.
; loudness -21
$PANEL
i "Strike"   0     0.12  -4   460 $PLATE             ; bolts
i "Noise"    0.02  0.4   -10  4800 2400 0.8 0.05     ; seal
i "Servo"    0.08  0.4   -10  130 330 1000           ; lid
i "Chime"    0.3   0.5   -7   69 2                   ; ta-da
i "Chime"    0.45  1     -6   74 2
i "Chime"    0.45  1     -8   78 2
i "Scatter"  0.45  0.5   -15  3000 6000 $BELL 7 0.3  ; glitter
